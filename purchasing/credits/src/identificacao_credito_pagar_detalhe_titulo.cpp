/*
 * Edits one payment of a title: its gross value, two additions, two discounts and an account for
 * each of those four amounts. The arrays of controls and default accounts run in parallel, indexed
 * by the same slot as kContasPagamento. The owner must set EmpresaCredito and the dataset of
 * DS_Titulo before the form is used. Leaving a value box or the form works out the net value again
 * and then fills or clears the accounts.
 */
#include "purchasing/credits/identificacao_credito_pagar_detalhe_titulo.h"

#include "data/dataset.h"
#include "data/fields.h"
#include "shell/zevra_query.h"

namespace purchasing {

namespace {

bool Editando(const data::TDataSet& dataSet) {
    return dataSet.State() == data::TDataSetState::dsInsert ||
           dataSet.State() == data::TDataSetState::dsEdit;
}

// Grey boxes cannot change, white ones can.
void Habilita(ui::TWinControl& control, bool enabled) {
    control.SetEnabled(enabled);
    control.SetColor(enabled ? ui::clWhite : ui::clBtnFace);
}

}  // namespace

TF_IdentificacaoCreditoPagarDetalheTitulo::TF_IdentificacaoCreditoPagarDetalheTitulo(
    ui::TComponent* owner)
    : framework::TF_DetailGrid2(owner) {
    BuildComponents();
    shell::ConnectToModule(*this);
    // All four arrays follow the slot order: first and second addition, then first and second
    // discount. A different order in one of them would pair an amount with another amount's
    // account.
    contas_ = {edtContaCA1, edtContaCA2, edtContaCD1, edtContaCD2};
    botoesConta_ = {btnContaCA1, btnContaCA2, btnContaCD1, btnContaCD2};
    valores_ = {edtAcrescimo1, edtAcrescimo2, edtDesconto1, edtDesconto2};
    camposConta_ = {campoContaCA1, campoContaCA2, campoContaCD1, campoContaCD2};
}

// Account searches are limited to the credit's company.
void TF_IdentificacaoCreditoPagarDetalheTitulo::LigaEmpresa(ui::TObject*, data::TQuery& pesquisa) {
    pesquisa.ParamByName("EMPRESA").SetAsFloat(EmpresaCredito);
}

// An unknown number shows no description; saving refuses it when it has an amount.
void TF_IdentificacaoCreditoPagarDetalheTitulo::DescreveConta(ui::TObject*,
                                                              const data::Variant& numero,
                                                              data::Variant& descricao) {
    descricao = DescricaoConta(EmpresaCredito, numero.ToDouble());
}

// Copies the description into the payment's row for the slot whose control sent it. Outside insert
// or edit the field cannot be written, so nothing is copied.
void TF_IdentificacaoCreditoPagarDetalheTitulo::ContaDescrita(ui::TObject* Sender,
                                                              const data::Variant& texto) {
    data::TDataSet& titulo = *DS_Titulo->DataSet();
    for (int slot = 0; slot < kSlots; ++slot) {
        if (camposConta_[slot] == Sender && Editando(titulo))
            titulo.FieldByName(kContasPagamento[slot].descricao).SetValue(texto);
    }
}

// Read-only is a separate lock from the enabled state that FormShow sets, so a box takes typing
// only when both allow it.
void TF_IdentificacaoCreditoPagarDetalheTitulo::ValoresEditaveis(bool editaveis) {
    for (ui::TDBEdit* valor :
         {edtValorBruto, edtAcrescimo1, edtAcrescimo2, edtDesconto1, edtDesconto2}) {
        valor->SetReadOnly(!editaveis);
        valor->SetColor(editaveis ? ui::clWhite : ui::clBtnFace);
    }
}

void TF_IdentificacaoCreditoPagarDetalheTitulo::FormShow(ui::TObject* Sender) {
    // The detail window sets Tag before opening the form: 0 for a new payment with details, 1 for
    // a change to a saved one. The gross value is open only in the first case.
    const bool detalhado = Tag == 0;
    Habilita(*edtValorBruto, detalhado);
    const std::optional<ParametrosFinanceiros> parametros = LeParametrosFinanceiros(EmpresaCredito);
    for (int slot = 0; slot < kSlots; ++slot) {
        // A company without parameters gets no default accounts, and its accounts and amounts are
        // all closed.
        contaPadrao_[slot] = parametros ? parametros->contaPadrao[slot] : 0;
        const bool permiteConta = parametros && parametros->permiteConta[slot];
        const bool permiteValor = parametros && parametros->permiteValor[slot];
        // In mode 1 an allowed box keeps the state the detail window gave it.
        if (!permiteConta || detalhado) {
            Habilita(*contas_[slot], permiteConta);
            botoesConta_[slot]->SetEnabled(permiteConta);
        }
        if (!permiteValor || detalhado)
            Habilita(*valores_[slot], permiteValor);
    }
    FirstTabField = edtValorBruto;
    TF_DetailGrid2::FormShow(Sender);
    B_Novo->SetEnabled(false);
    Novo1->Enabled = false;
}

void TF_IdentificacaoCreditoPagarDetalheTitulo::ValorExit(ui::TObject*) {
    Atualiza_Valor();
}

// Writes to the row, so it does nothing unless the row is being inserted or edited. The accounts
// are handled after the net value, slot by slot, because a changed amount may call for an account
// or no longer need one.
void TF_IdentificacaoCreditoPagarDetalheTitulo::Atualiza_Valor() {
    data::TDataSet& titulo = *DS_Titulo->DataSet();
    if (!Editando(titulo))
        return;
    const auto valor = [&](const char* campo) { return titulo.FieldByName(campo).AsCurrency(); };
    titulo.FieldByName("VALOR_LIQUIDO")
        .SetAsCurrency(ValorLiquido(valor("VALOR_BRUTO"),
                                    {valor("ACRESCIMO1"), valor("ACRESCIMO2")},
                                    {valor("DESCONTO1"), valor("DESCONTO2")}));
    for (int slot = 0; slot < kSlots; ++slot)
        PreencheContaPadrao(static_cast<SlotConta>(slot));
}

// Keeps one slot's account in line with its amount. With an amount of 15.00, no account and a
// default of 320, the slot gets 320; if the amount goes back to zero, both account and description
// are cleared. A number already there is kept, and a default of 0 means there is none to propose.
void TF_IdentificacaoCreditoPagarDetalheTitulo::PreencheContaPadrao(SlotConta slot) {
    data::TDataSet& titulo = *DS_Titulo->DataSet();
    const ContaDoSlot& campos = kContasPagamento[slot];
    data::TField& conta = titulo.FieldByName(campos.numero);
    if (titulo.FieldByName(campos.valor).AsCurrency() == rtl::Currency()) {
        conta.Clear();
        titulo.FieldByName(campos.descricao).Clear();
        return;
    }
    if (!conta.IsNull() && conta.AsFloat() != 0)
        return;
    if (contaPadrao_[slot] == 0)
        return;
    conta.SetAsFloat(contaPadrao_[slot]);
    // The number was set by code and not typed, so the control is told to check it.
    camposConta_[slot]->Verificar();
}

void TF_IdentificacaoCreditoPagarDetalheTitulo::B_SairClick(ui::TObject* Sender) {
    ExecutaOnExit();
    // Done before the base class handles the exit, so that the net value and the accounts match
    // the last amounts typed.
    Atualiza_Valor();
    TF_DetailGrid2::B_SairClick(Sender);
}

}  // namespace purchasing
