/*
 * Pays supplier titles out of one credit and keeps the credit's pending value and identification
 * in step. A title from the search box is located and becomes a proposal in pagamentoProposto_;
 * inserting into Q_Titulo fills the row from it, and the title editor saves it and calls the hook
 * that links payment and credit. After a change AtualizaTotal runs before
 * AtualizaDataIdentificacao, which reads the total just fetched. An editable window does not close
 * while the payments exceed the credit.
 */
#include "purchasing/credits/identificacao_credito_pagar_detalhe.h"

#include <string>

#include "data/fields.h"
#include "database/pagamento_fatura_columns.h"
#include "framework/module_context.h"
#include "framework/pesquisa_global2.h"
#include "purchasing/credits/grade_credito.h"
#include "purchasing/credits/statements.h"
#include "rtl/exceptions.h"
#include "rtl/strings.h"
#include "shell/zevra_controls.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"
#include "ui/dialogs.h"

namespace purchasing {

namespace {

constexpr const char* kSemParametros = "Parâmetros Financeiros inexistente nesta empresa!";
constexpr const char* kUltrapassa =
    "ATENÇÃO: O Total líquido dos títulos, ultrapassa o valor do crédito !";

// The column of the title lookup that each criterion returns.
int ColunaDoCriterio(CriterioTitulo criterio) {
    switch (criterio) {
        case CriterioTitulo::NumeroTitulo:
            return 2;
        case CriterioTitulo::CodigoBarras:
            return 3;
        default:
            return 1;
    }
}

// Money compared to the cent, as the credit's identification is decided.
std::int64_t Centavos(rtl::Currency valor) {
    const std::int64_t scaled = valor.scaled();
    const std::int64_t porCentavo = rtl::Currency::kScale / 100;
    const std::int64_t resto = scaled % porCentavo;
    std::int64_t centavos = scaled / porCentavo;
    // Halves round away from zero, in whole numbers only. With a scale of 10000 a cent is 100
    // units: 12350 gives 123 with a rest of 50, and 2 * 50 >= 100 lifts it to 124. The rest takes
    // the sign of the amount, hence llabs here and the sign test below, which turns -12350 into
    // -124.
    if (2 * std::llabs(resto) >= porCentavo)
        centavos += scaled < 0 ? -1 : 1;
    return centavos;
}

bool Editando(const data::TDataSet& dataSet) {
    return dataSet.State() == data::TDataSetState::dsInsert ||
           dataSet.State() == data::TDataSetState::dsEdit;
}

}  // namespace

TF_IdentificacaoCreditoPagarDetalhe::TF_IdentificacaoCreditoPagarDetalhe(ui::TComponent* owner)
    : framework::TF_DetailGrid2(owner) {
    BuildComponents();
    shell::ConnectToModule(*this);
    namespace pf = database::pagamento_fatura;
    // The select and the three write statements come from one place, so the columns read and the
    // columns saved stay matched.
    Q_Titulo->SQL().SetText(std::string(pf::kSelect));
    Upd_Titulo->InsertSQL().SetText(std::string(pf::kInsert));
    Upd_Titulo->ModifySQL().SetText(std::string(pf::kUpdate));
    Upd_Titulo->DeleteSQL().SetText(std::string(pf::kDelete));
    MontaGrade(*DBGrid_Titulo, *Q_Titulo,
               {
                   {"CODIGO_ESPECIE", "Espécie", 50},
                   {"NUMERO_TITULO", "Número Título", 110},
                   {"DATA_VENCIMENTO", "Vencimento", 80},
                   {"VALOR", "Valor Título", 90},
                   {"VALOR_BRUTO", "Valor Bruto", 90},
                   {"ACRESCIMOS", "Acréscimos", 80},
                   {"DESCONTOS", "Descontos", 80},
                   {"VALOR_LIQUIDO", "Valor Líquido", 90},
               },
               {"VALOR", "VALOR_BRUTO", "ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO", "VALOR_ABERTO",
                "VALOR_ABERTO_DIA", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2"});
    Adiciona1->Visible = false;
    // The menu entries share the button handlers, which test the button's own state, so a disabled
    // button also stops its menu entry.
    Modifica1->OnClick = [this](ui::TObject* sender) { B_ModificaClick(sender); };
    Exclui1->OnClick = [this](ui::TObject* sender) { B_ExcluiClick(sender); };

    F_IdentificacaoCreditoPagarDetalheTitulo =
        ui::CreateForm<TF_IdentificacaoCreditoPagarDetalheTitulo>(this);
    // The editor has no dataset of its own: it shows and saves the current row of this window's
    // Q_Titulo.
    F_IdentificacaoCreditoPagarDetalheTitulo->DS_Titulo->SetDataSet(Q_Titulo);
    // The quick payment saves without showing the editor, so the hook is set once here: both
    // roads write the payment and its link to the credit in one transaction.
    F_IdentificacaoCreditoPagarDetalheTitulo->OnCommit = [this](bool excluindo) {
        GravaIdentificacaoCredito(excluindo);
    };
}

void TF_IdentificacaoCreditoPagarDetalhe::FormShow(ui::TObject* Sender) {
    FirstTabField = EdPesquisa;
    TF_DetailGrid2::FormShow(Sender);
    // The window edits one credit's payments; a new credit is not made here.
    B_Novo->SetEnabled(false);
    Novo1->Enabled = false;
    data::TDataSet& credito = *MainTable;
    // The credit's row is only shown here; its pending value is corrected by AtualizaTotal.
    if (Editando(credito))
        credito.Cancel();
    // This has to precede everything below, because Credito and AtualizaTotal read the credit
    // through DS_Credito.
    DS_Credito->SetDataSet(&credito);
    rgCriterio->SetItemIndex(0);
    // The editor looks up financial parameters and accounts by this company, so it must be known
    // before a payment is made or changed.
    F_IdentificacaoCreditoPagarDetalheTitulo->EmpresaCredito = Credito().empresa;
    Q_Titulo->Close();
    Q_Titulo->ParamByName("ID_CREDITO_PAGAR").SetAsFloat(Credito().id);
    Q_Titulo->Open();
    AtualizaTotal();
    // Called by hand so that the two payment buttons match the box's text and the window's mode
    // before anything is typed.
    EdPesquisaChange(EdPesquisa);
}

// Locks the window for good: nothing here sets the flag back, so it suits a window made just for
// viewing. The exit button is enabled after the general disabling, or the user would have no
// button to leave by.
void TF_IdentificacaoCreditoPagarDetalhe::ModoSomenteLeitura() {
    somenteLeitura_ = true;
    shell::HabilitaControles(*this, false);
    B_Sair->SetEnabled(true);
    Novo1->Visible = false;
    Grava1->Visible = false;
    B_Grava->SetEnabled(false);
}

// Reads the current row again at each call instead of keeping a copy, so DS_Credito must have a
// dataset standing on the credit.
CreditoPagador TF_IdentificacaoCreditoPagarDetalhe::Credito() const {
    const data::TDataSet& credito = *DS_Credito->DataSet();
    const auto numero = [&](const char* campo) { return credito.FieldByName(campo).AsFloat(); };
    return {.id = numero("ID_CREDITO_PAGAR"),
            .fornecedor = numero("CODIGO_FORNECEDOR"),
            .indice = numero("CODIGO_INDICE"),
            .empresa = numero("CODIGO_EMPRESA"),
            .tipoBaixa = numero("CODIGO_TIPO_BAIXA"),
            .data = credito.FieldByName("DATA").AsDateTime()};
}

CriterioTitulo TF_IdentificacaoCreditoPagarDetalhe::Criterio() const {
    switch (rgCriterio->ItemIndex()) {
        case 1:
            return CriterioTitulo::NumeroTitulo;
        case 2:
            return CriterioTitulo::CodigoBarras;
        // Index 0 and a group with nothing selected both mean a search by key.
        default:
            return CriterioTitulo::Chave;
    }
}

// EdPesquisaChange uses this for the state of the buttons, and the payment handlers ask again
// before they act. A box with only blanks counts as empty.
bool TF_IdentificacaoCreditoPagarDetalhe::PodeBaixar() const {
    return !somenteLeitura_ && !NO_Update && !rtl::Trim(EdPesquisa->Text()).empty();
}

void TF_IdentificacaoCreditoPagarDetalhe::EdPesquisaChange(ui::TObject*) {
    B_Baixar->SetEnabled(PodeBaixar());
    B_BaixarDetalhes->SetEnabled(B_Baixar->Enabled());
}

// Leaving the box with a title in it pays it at once, as the users are used to.
void TF_IdentificacaoCreditoPagarDetalhe::EdPesquisaExit(ui::TObject* Sender) {
    if (B_Baixar->Enabled() && PodeBaixar())
        B_BaixarClick(Sender);
}

void TF_IdentificacaoCreditoPagarDetalhe::EdPesquisaKeyDown(ui::TObject*, ui::Word& Key,
                                                            ui::TShiftState) {
    if (Key != ui::VK_F3)
        return;
    // A zeroed key is not handled any further, so F3 does nothing besides opening the lookup.
    Key = 0;
    if (btnPesquisaTitulo->Enabled() && !somenteLeitura_)
        btnPesquisaTitulo->Click();
}

void TF_IdentificacaoCreditoPagarDetalhe::btnPesquisaTituloClick(ui::TObject*) {
    if (somenteLeitura_)
        return;
    const CreditoPagador credito = Credito();
    // The column returned follows the chosen criterion, so the text placed in the box is of the
    // kind LocalizaTitulo will search by. A null choice empties the box. With the focus back
    // there, leaving the box pays the chosen title through EdPesquisaExit.
    const data::Variant escolhido = framework::Module().F_PesquisaGlobal2->Open(
        SqlPesquisaTitulos(credito), ColunaDoCriterio(Criterio()), 2, 1, framework::pgWordSearch);
    EdPesquisa->SetText(data::VarIsNull(escolhido) ? std::string() : data::VarToStr(escolhido));
    if (EdPesquisa->CanFocus())
        EdPesquisa->SetFocus();
}

// Locates the title and prepares the values that Q_TituloNewRecord copies into the new row. When
// the title is refused or the company has no financial parameters, it shows a message and returns
// false, leaving pagamentoProposto_ as it was.
bool TF_IdentificacaoCreditoPagarDetalhe::PropoePagamento() {
    const CreditoPagador credito = Credito();
    double titulo = 0;
    try {
        titulo = LocalizaTitulo(credito, Criterio(), EdPesquisa->Text());
    } catch (const PagamentoRecusado& recusa) {
        ui::MessageDlg(recusa.what(), ui::TMsgDlgType::mtError, ui::mbOK);
        // Emptied before the focus returns, so that leaving the box does not try the refused title
        // again.
        EdPesquisa->SetText("");
        if (EdPesquisa->CanFocus())
            EdPesquisa->SetFocus();
        return false;
    }
    const FigurasTitulo figuras = LeFigurasTitulo(titulo, credito.data);
    const std::optional<ParametrosFinanceiros> parametros =
        LeParametrosFinanceiros(credito.empresa);
    if (!parametros) {
        ui::MessageDlg(kSemParametros, ui::TMsgDlgType::mtError, ui::mbOK);
        return false;
    }
    // The namespace prefix is needed: without it the name would find this member, which takes no
    // arguments, and not the free function that calculates the proposal.
    pagamentoProposto_ =
        PagamentoProposto{.titulo = titulo,
                          .figuras = figuras,
                          .proposta = purchasing::PropoePagamento(
                              figuras.proposta, parametros->proposta, shell::DataServidor()),
                          .contaPadrao = parametros->contaPadrao};
    return true;
}

void TF_IdentificacaoCreditoPagarDetalhe::Q_TituloNewRecord(data::TDataSet& DataSet) {
    // Without a proposal there is nothing to copy, and the row stays as the dataset made it.
    if (!pagamentoProposto_)
        return;
    const PagamentoProposto& pagamento = *pagamentoProposto_;
    const PropostaPagamento& proposta = pagamento.proposta;
    const FigurasTitulo& figuras = pagamento.figuras;
    const CreditoPagador credito = Credito();
    const auto campo = [&](const char* nome) -> data::TField& { return DataSet.FieldByName(nome); };
    campo("SEQUENCIAL_TITULO_PAGAR").SetAsFloat(pagamento.titulo);
    campo("VALOR_BRUTO").SetAsCurrency(proposta.valorBruto);
    // Each pair sits in neighbouring slots, so n = 1 reaches the second addition and the second
    // discount.
    for (int n = 0; n < 2; ++n) {
        campo(kContasPagamento[kAcrescimo1 + n].valor).SetAsCurrency(proposta.acrescimo[n]);
        campo(kContasPagamento[kDesconto1 + n].valor).SetAsCurrency(proposta.desconto[n]);
    }
    campo("VALOR_LIQUIDO").SetAsCurrency(proposta.valorLiquido);
    campo("CODIGO_TIPO_BAIXA").SetAsFloat(credito.tipoBaixa);
    campo("DATA").SetAsDateTime(credito.data);
    campo("CODIGO_ESPECIE").SetAsString(figuras.codigoEspecie);
    campo("NUMERO_TITULO").SetAsString(figuras.numeroTitulo);
    campo("DATA_VENCIMENTO").SetAsDateTime(figuras.dataVencimento);
    campo("VALOR_ABERTO").SetAsCurrency(figuras.proposta.valorAberto);
    campo("VALOR").SetAsCurrency(figuras.valor);
    campo("DATA_DIA").SetAsDateTime(figuras.dataDia);
    campo("VALOR_ABERTO_DIA").SetAsCurrency(figuras.valorAbertoDia);
    campo("DATA_BASE").SetAsDateTime(figuras.dataBase);
    // The key is taken from the sequence now, not at saving, because GravaIdentificacaoCredito
    // reads it from the row to link the payment to the credit.
    campo("ID_PAGAMENTO_FATURA")
        .SetAsFloat(shell::ProximoSequencial("zevra_fin.sq_pagamento_fatura"));
    // This loop reads back the amounts written above, so it must come after them. A default
    // account goes only to a slot with an amount: if the first discount is 20.00 and the other
    // three amounts are zero, only that slot gets its account, provided its default is not 0.
    for (int slot = 0; slot < kSlots; ++slot) {
        const ContaDoSlot& conta = kContasPagamento[slot];
        const double padrao = pagamento.contaPadrao[slot];
        if (campo(conta.valor).AsCurrency() == rtl::Currency() || padrao == 0)
            continue;
        campo(conta.numero).SetAsFloat(padrao);
        campo(conta.descricao).SetAsString(DescricaoConta(credito.empresa, padrao));
    }
}

// Turns the account number of each slot into the id that is stored, and checks it against the
// slot's amount on the way. A slot for which ContaParaGravar gives no id has the field cleared, so
// an id from an earlier edit does not survive.
void TF_IdentificacaoCreditoPagarDetalhe::Q_TituloBeforePost(data::TDataSet& DataSet) {
    const double empresa = Credito().empresa;
    for (int slot = 0; slot < kSlots; ++slot) {
        const ContaDoSlot& conta = kContasPagamento[slot];
        std::optional<double> id;
        try {
            id = ContaParaGravar(empresa, static_cast<SlotConta>(slot),
                                 DataSet.FieldByName(conta.numero).AsFloat(),
                                 DataSet.FieldByName(conta.valor).AsCurrency());
        } catch (const PagamentoRecusado& recusa) {
            ui::MessageDlg(recusa.what(), ui::TMsgDlgType::mtError, ui::mbOK);
            // The user has already seen the reason, so Abort stops the post without a second
            // message.
            rtl::Abort();
        }
        if (id)
            DataSet.FieldByName(conta.id).SetAsFloat(*id);
        else
            DataSet.FieldByName(conta.id).Clear();
    }
    const auto valor = [&](const char* campo) { return DataSet.FieldByName(campo).AsCurrency(); };
    // The two sums are worked out again at each post, so they cannot drift from their parts:
    // additions of 10.00 and 2.50 store 12.50.
    DataSet.FieldByName("ACRESCIMOS").SetAsCurrency(valor("ACRESCIMO1") + valor("ACRESCIMO2"));
    DataSet.FieldByName("DESCONTOS").SetAsCurrency(valor("DESCONTO1") + valor("DESCONTO2"));
}

// The payment's links go first, while the row can still give the key they are found by.
void TF_IdentificacaoCreditoPagarDetalhe::Q_TituloBeforeDelete(data::TDataSet& DataSet) {
    auto vinculos = shell::NewQuery(credits::statements::DesvinculaPagamento);
    vinculos->ParamByName("PAGAMENTO")
        .SetAsFloat(DataSet.FieldByName("ID_PAGAMENTO_FATURA").AsFloat());
    vinculos->ExecSQL();
}

// Runs from the editor's OnCommit. A proposal is present only while a new payment is being saved:
// a changed payment already has its link, and a deleted one lost it in Q_TituloBeforeDelete. For
// this reason pagamentoProposto_ must stay set until the save is over.
void TF_IdentificacaoCreditoPagarDetalhe::GravaIdentificacaoCredito(bool excluindo) {
    if (excluindo || !pagamentoProposto_)
        return;
    auto vinculo = shell::NewQuery(credits::statements::VinculaPagamentoAoCredito);
    vinculo->ParamByName("CREDITO").SetAsFloat(Credito().id);
    vinculo->ParamByName("PAGAMENTO")
        .SetAsFloat(Q_Titulo->FieldByName("ID_PAGAMENTO_FATURA").AsFloat());
    vinculo->ExecSQL();
}

void TF_IdentificacaoCreditoPagarDetalhe::B_BaixarClick(ui::TObject*) {
    if (!PodeBaixar() || !PropoePagamento())
        return;
    TF_IdentificacaoCreditoPagarDetalheTitulo& editor = *F_IdentificacaoCreditoPagarDetalheTitulo;
    editor.Tag = 1;
    // The editor is not shown on this road, so it is given its table by hand. Insert then fires
    // Q_TituloNewRecord, which fills the row from the proposal, and Grava saves it.
    editor.MainTable = Q_Titulo;
    try {
        Q_Titulo->Insert();
        editor.Grava();
    } catch (...) {
        // Neither the payment nor its link was written: the row goes too.
        pagamentoProposto_.reset();
        // Cancel drops a row still being edited, and CancelUpdates drops one already posted to the
        // cache but not yet applied.
        Q_Titulo->Cancel();
        Q_Titulo->CancelUpdates();
        throw;
    }
    PagamentoGravado();
    if (EdPesquisa->CanFocus())
        EdPesquisa->SetFocus();
}

void TF_IdentificacaoCreditoPagarDetalhe::B_BaixarDetalhesClick(ui::TObject*) {
    if (!PodeBaixar() || !PropoePagamento())
        return;
    TF_IdentificacaoCreditoPagarDetalheTitulo& editor = *F_IdentificacaoCreditoPagarDetalheTitulo;
    // The same editor also serves B_ModificaClick, which leaves the amounts read-only, so they are
    // opened again here. Tag 0 then lets its FormShow enable the boxes that the company's
    // parameters allow.
    editor.ValoresEditaveis(true);
    editor.Tag = 0;
    try {
        editor.NovoRegistro(*Q_Titulo);
    } catch (...) {
        pagamentoProposto_.reset();
        throw;
    }
    PagamentoGravado();
}

// After a new payment, saved or given up in the editor.
void TF_IdentificacaoCreditoPagarDetalhe::PagamentoGravado() {
    // The proposal is dropped first, or the next change to an existing payment would be linked to
    // the credit as if it were new. Emptying the box at the end keeps EdPesquisaExit from paying
    // the same title twice.
    pagamentoProposto_.reset();
    AtualizaTotal();
    AtualizaDataIdentificacao();
    EdPesquisa->SetText("");
}

void TF_IdentificacaoCreditoPagarDetalhe::B_ModificaClick(ui::TObject*) {
    if (!B_Modifica->Enabled() || Q_Titulo->IsEmpty())
        return;
    TF_IdentificacaoCreditoPagarDetalheTitulo& editor = *F_IdentificacaoCreditoPagarDetalheTitulo;
    // The amounts of a saved payment are shown but cannot be typed over. Tag 1 tells the editor's
    // FormShow to keep allowed boxes as they are and to close the forbidden ones.
    editor.ValoresEditaveis(false);
    editor.Tag = 1;
    editor.AlteraRegistro(*Q_Titulo);
    AtualizaTotal();
    AtualizaDataIdentificacao();
}

void TF_IdentificacaoCreditoPagarDetalhe::B_ExcluiClick(ui::TObject*) {
    if (!B_Exclui->Enabled() || Q_Titulo->IsEmpty())
        return;
    F_IdentificacaoCreditoPagarDetalheTitulo->ExcluiRegistro(*Q_Titulo);
    AtualizaTotal();
    AtualizaDataIdentificacao();
}

void TF_IdentificacaoCreditoPagarDetalhe::DBGrid_TituloDblClick(ui::TObject* Sender) {
    B_ModificaClick(Sender);
}

void TF_IdentificacaoCreditoPagarDetalhe::AtualizaTotal() {
    Q_Total->Close();
    Q_Total->ParamByName("ID_CREDITO_PAGAR").SetAsFloat(Credito().id);
    Q_Total->Open();
    const rtl::Currency total = Q_Total->FieldByName("VALOR_TOTAL").AsCurrency();
    lblValorTotal->SetCaption(rtl::FormatCurr(",0.00", total));
    data::TDataSet& credito = *DS_Credito->DataSet();
    const rtl::Currency pendente = credito.FieldByName("VALOR").AsCurrency() - total;
    // A row already being edited is left in that state for whoever began the edit. Otherwise the
    // change is posted, and CommitUpdates takes it out of the pending cache, so it is not left
    // waiting to be written.
    const bool editando = Editando(credito);
    if (!editando)
        credito.Edit();
    credito.FieldByName("VALOR_PENDENTE").SetAsCurrency(pendente);
    if (!editando) {
        credito.Post();
        credito.CommitUpdates();
    }
}

// Only a total equal to the credit to the cent identifies it. For a credit of 1,000.00, a total of
// 999.99 or of 1,000.01 runs LiberaIdentificacao instead. Q_Total is read as it stands, so
// AtualizaTotal must have run after the last change.
void TF_IdentificacaoCreditoPagarDetalhe::AtualizaDataIdentificacao() {
    const data::TDataSet& credito = *DS_Credito->DataSet();
    const bool identificado = Centavos(Q_Total->FieldByName("VALOR_TOTAL").AsCurrency()) ==
                              Centavos(credito.FieldByName("VALOR").AsCurrency());
    auto atualiza = shell::NewQuery(identificado ? credits::statements::IdentificaCredito
                                                 : credits::statements::LiberaIdentificacao);
    atualiza->ParamByName("ID_CREDITO_PAGAR").SetAsFloat(Credito().id);
    atualiza->ExecSQL();
}

void TF_IdentificacaoCreditoPagarDetalhe::FormClose(ui::TObject* Sender, ui::TCloseAction& Action) {
    TF_DetailGrid2::FormClose(Sender, Action);
    // A window where nothing can change could never be corrected: it closes as it is.
    if (Action == ui::TCloseAction::caNone || somenteLeitura_ || NO_Update)
        return;
    // The total is fetched again so that the test uses the payments as they are now. A credit of
    // 500.00 with 500.00 paid closes, and with 500.01 the window stays open; paying less than the
    // credit is allowed.
    AtualizaTotal();
    if (Centavos(Q_Total->FieldByName("VALOR_TOTAL").AsCurrency()) >
        Centavos(DS_Credito->DataSet()->FieldByName("VALOR").AsCurrency())) {
        ui::MessageDlg(kUltrapassa, ui::TMsgDlgType::mtError, ui::mbOK);
        Action = ui::TCloseAction::caNone;
    }
}

}  // namespace purchasing
