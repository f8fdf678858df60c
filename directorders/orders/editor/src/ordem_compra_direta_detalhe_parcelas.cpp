// The instalments of the commercial terms: made anew from the payment condition (by the combo,
// the regenerate button and its menu entry), an instalment's value changed in place, and the
// supplier's way of being paid chosen for one. Each change is written at once, outside the
// editor's save.
#include "data/fields.h"
#include "directorders/orders/editor/ordem_compra_direta_detalhe.h"
#include "framework/module_context.h"
#include "framework/pesquisa_global_xe.h"
#include "orders/dados_pagamento.h"
#include "rtl/exceptions.h"
#include "ui/dialogs.h"

namespace directorders {

namespace {

// A stored date of zero counts as not given, just like null, so a forecast that was blanked to 0
// is refused too.
bool DataInformada(const data::TField& data) {
    return !data.IsNull() && data.AsFloat() > 0;
}

// What VALOR_PARCELA, NUMBER(15,2), holds: an instalment is never below zero, so a negative
// value typed in its cell is refused there, before it is written.
constexpr double kMaiorParcela = 9999999999999.99;

}  // namespace

// The limits and formats belong to the field objects, which are looked up by name each time the
// query opens. Zero is accepted as an instalment's value; kMaiorParcela is the last value that
// fits the column, so a larger one is stopped at the cell and not by the database.
void TF_OrdemCompraDiretaDetalhe::Q_CondicaoPagamentoAfterOpen(data::TDataSet& DataSet) {
    SetFlagKey(DataSet, {"ID_PAGAMENTO_ORDEM"});
    SetFlagField(DataSet, {"DIAS", "MEDIA", "TOTAL_PARCELAS"}, 0);
    for (const char* campo : {"VALOR_PARCELA", "TOTAL_PARCELAS"})
        DataSet.FieldByName(campo).SetDisplayFormat("###,###,##0.00");
    // The cast is to a reference: if the column came back with another field type, this would
    // throw std::bad_cast and not skip the limits silently.
    auto& parcela = dynamic_cast<data::TFloatField&>(DataSet.FieldByName("VALOR_PARCELA"));
    parcela.SetMinValue(0);
    parcela.SetMaxValue(kMaiorParcela);
}

// Stores what has been typed so far and puts the header back in edit, so the user goes on where
// they were. With the header in browse state there is nothing to store and the call does nothing.
void TF_OrdemCompraDiretaDetalhe::GravaCabecalho() {
    if (!EditandoCabecalho())
        return;
    Grava();
    Altera();
}

// The state is read before the refresh and restored after it. Pending header changes should be
// stored first, as GeraParcelas does through GravaCabecalho.
void TF_OrdemCompraDiretaDetalhe::RecarregaCabecalho() {
    const bool editando = EditandoCabecalho();
    Lista().Ordens().RefreshRecord();
    if (editando)
        Altera();
}

// The order of steps matters: condition's discount, totals, header stored, header reloaded, and
// only then the statement that makes the instalments, fed from the reloaded row. The forecast is
// checked after the header is stored, so a refusal here leaves the new condition already written;
// cmbPrazoPagamentoCloseUp undoes that through VoltaCondicao.
void TF_OrdemCompraDiretaDetalhe::GeraParcelas() {
    data::TDataSet& cabecalho = Cabecalho();
    if (EditandoCabecalho()) {
        data::TField& condicao = cabecalho.FieldByName("ID_CONDICAO_PAGAMENTO_COMPRA");
        // Locate also moves the list to the row found, which is the row DESCONTO is read from
        // next. A null condition, or one not in the list, gives a term discount of 0 and does not
        // keep the previous one.
        const bool listada =
            !condicao.IsNull() &&
            Q_ListaCondicaoPagamento->Locate("ID_CONDICAO_PAGAMENTO_COMPRA", condicao.Value());
        cabecalho.FieldByName("DESCONTO2")
            .SetAsFloat(listada ? Q_ListaCondicaoPagamento->FieldByName("DESCONTO").AsFloat() : 0);
        // The condition's discount changes the total the instalments are made of.
        AtualizaTotais();
        GravaCabecalho();
    }
    RecarregaCabecalho();
    const data::TField& previsao = cabecalho.FieldByName("PREVISAO_ENTREGA");
    if (!DataInformada(previsao)) {
        ui::MessageDlg(
            "ATENÇÃO! É necessário informar o Prazo de Entrega na aba Entrega antes de "
            "Gerar as Parcelas Pagamento. Por favor verifique.",
            ui::TMsgDlgType::mtError, ui::mbOK);
        // Abort raises the silent EAbort, so the callers stop without a second message.
        rtl::Abort();
    }
    // The parameters carry the same names as the header columns, so one list serves both; a
    // renamed column must be renamed in the statement as well.
    for (const char* coluna : {"ID_CONDICAO_PAGAMENTO_COMPRA", "CODIGO_EMPRESA", "VALOR_TOTAL",
                               "ANO_ORDEM_COMPRA", "NUMERO_ORDEM_COMPRA"})
        Q_GeraParcelasPagamento->ParamByName(coluna).SetValue(
            cabecalho.FieldByName(coluna).Value());
    Q_GeraParcelasPagamento->ParamByName("PREVISAO_ENTREGA").SetAsDateTime(previsao.AsDateTime());
    try {
        GravaNaOrdem([this] { Q_GeraParcelasPagamento->ExecSQL(); });
    } catch (...) {
        // The instalments are reopened on failure as well, so the grid shows what is stored, and
        // the error then goes on to the caller.
        AbreParcelas();
        throw;
    }
    AbreParcelas();
}

// Remembers the condition before the user touches the combo. A null condition is kept as 0, which
// is why the code that restores it treats 0 as none.
void TF_OrdemCompraDiretaDetalhe::cmbPrazoPagamentoEnter(ui::TObject*) {
    condicaoPagamentoCompraOld = Cabecalho().FieldByName("ID_CONDICAO_PAGAMENTO_COMPRA").AsFloat();
}

// A generation that fails leaves the instalments as they were, so the header goes back to
// their condition; the missing forecast has shown its message, a database error is reported.
void TF_OrdemCompraDiretaDetalhe::cmbPrazoPagamentoCloseUp(ui::TObject*) {
    data::TField& condicao = Cabecalho().FieldByName("ID_CONDICAO_PAGAMENTO_COMPRA");
    if (condicao.AsFloat() == condicaoPagamentoCompraOld)
        return;
    if (ui::MessageDlg("Esta mudança irá regerar as parcelas! Deseja prosseguir?",
                       ui::TMsgDlgType::mtConfirmation, ui::mbYesNo) != ui::mrYes) {
        // 0 stands for no condition here, so the field is cleared; writing 0 would leave a code in
        // place of null.
        if (condicaoPagamentoCompraOld == 0)
            condicao.Clear();
        else
            condicao.SetAsFloat(condicaoPagamentoCompraOld);
        return;
    }
    // Taken before GeraParcelas overwrites DESCONTO2, and as a Variant, so that a null discount
    // returns as null and not as 0.
    const data::Variant desconto = Cabecalho().FieldByName("DESCONTO2").Value();
    try {
        GeraParcelas();
    } catch (const rtl::EAbort&) {
        VoltaCondicao(desconto);
        return;
    } catch (...) {
        VoltaCondicao(desconto);
        throw;
    }
    // The condition just applied becomes the one to compare with, so opening the combo again
    // without leaving it asks only about a further change.
    condicaoPagamentoCompraOld = condicao.AsFloat();
}

// Undoes in the header what GeraParcelas may already have stored: condition, discount and the
// totals that follow from it. The header may be out of edit when the failure comes, hence the
// Altera first. The discount must be back before AtualizaTotais, which reads DESCONTO2. The
// instalments are not generated again.
void TF_OrdemCompraDiretaDetalhe::VoltaCondicao(const data::Variant& desconto) {
    data::TDataSet& cabecalho = Cabecalho();
    if (!EditandoCabecalho())
        Altera();
    data::TField& condicao = cabecalho.FieldByName("ID_CONDICAO_PAGAMENTO_COMPRA");
    if (condicaoPagamentoCompraOld == 0)
        condicao.Clear();
    else
        condicao.SetAsFloat(condicaoPagamentoCompraOld);
    cabecalho.FieldByName("DESCONTO2").SetValue(desconto);
    AtualizaTotais();
    GravaCabecalho();
}

// The button's state is checked here because the menu entry leads here too. With no instalments
// there is nothing to overwrite, so the question is left out; the query is opened first because
// that test needs its rows.
void TF_OrdemCompraDiretaDetalhe::btnGeraParcelasClick(ui::TObject*) {
    if (!btnGeraParcelas->Enabled())
        return;
    if (!Q_CondicaoPagamento->Active())
        AbreParcelas();
    if (Q_CondicaoPagamento->IsEmpty() ||
        ui::MessageDlg("Deseja regerar as Parcelas?", ui::TMsgDlgType::mtConfirmation,
                       ui::mbYesNo) == ui::mrYes)
        GeraParcelas();
}

// Opens the value column for typing and puts the current instalment in edit. A row already in edit
// or insert is left alone; Q_CondicaoPagamentoAfterPost closes the column again.
void TF_OrdemCompraDiretaDetalhe::btnAlteraParcelaClick(ui::TObject*) {
    const data::TDataSetState estado = Q_CondicaoPagamento->State();
    if (!btnAlteraParcela->Enabled() || Q_CondicaoPagamento->IsEmpty() ||
        estado == data::TDataSetState::dsEdit || estado == data::TDataSetState::dsInsert)
        return;
    colValorParcela->Editing = true;
    Q_CondicaoPagamento->Edit();
}

// Post only places the change in the query's cache; ApplyUpdates sends it, inside GravaNaOrdem.
// CommitUpdates clears the cache and comes last, so an exception while writing leaves the change
// pending.
void TF_OrdemCompraDiretaDetalhe::Q_CondicaoPagamentoAfterPost(data::TDataSet& DataSet) {
    colValorParcela->Editing = false;
    GravaNaOrdem([&] { DataSet.ApplyUpdates(); });
    DataSet.CommitUpdates();
}

// A plain Enter acts as Tab, which leaves the cell; with Shift, Ctrl or Alt held the key passes
// unchanged.
void TF_OrdemCompraDiretaDetalhe::grdParcelasViewEditKeyDown(ui::TObject*, ui::TcxGridColumn*,
                                                             ui::Word& Key, ui::TShiftState Shift) {
    if (Key == ui::VK_RETURN && Shift == ui::TShiftState{})
        Key = ui::VK_TAB;
}

void TF_OrdemCompraDiretaDetalhe::colFormaPagamentoButtonClick(ui::TObject*, int) {
    if (!permiteAlteracao || Q_CondicaoPagamento->IsEmpty())
        return;
    const data::Variant fornecedor = Cabecalho().FieldByName("CODIGO_FORNECEDOR").Value();
    const data::Variant sequencial = framework::Module().F_PesquisaGlobalXE->Open(
        orders::PesquisaDadosPagamento(fornecedor), 15, 2, 1, framework::pgWordSearch);
    // Closing the search without a choice gives no sequence number, and the instalment stays as it
    // was.
    if (data::VarIsNull(sequencial) || data::VarIsClear(sequencial))
        return;
    const std::optional<orders::DadosPagamento> dados =
        orders::LeDadosPagamento(fornecedor, sequencial);
    if (!dados)
        return;
    // Checked before Edit, so a refused choice never puts the instalment in edit.
    if (orders::DadosBancariosIncompletos(*dados)) {
        ui::MessageBox("Não é possível utilizar essa Forma de Pagamento porque o Fornecedor " +
                           data::VarToStr(fornecedor) + "-" +
                           Cabecalho().FieldByName("RAZAO_SOCIAL_FORNECEDOR").AsString() +
                           " está com a Preferência de Pagamento e Dados Bancários incompletos! "
                           "Por favor, preencha essas informações no Cadastro da Entidade / "
                           "Fornecedor para prosseguir!",
                       "Atenção", ui::MB_ICONWARNING | ui::MB_OK);
        rtl::Abort();
    }
    // Both columns come from the same record of the supplier and are posted together, so the form
    // of payment and its details cannot come from different choices.
    Q_CondicaoPagamento->Edit();
    Q_CondicaoPagamento->FieldByName("FORMA_PAGAMENTO").SetAsString(dados->formaPagamento);
    Q_CondicaoPagamento->FieldByName("DADOS_PAGAMENTO").SetAsString(dados->dadosPagamentos);
    Q_CondicaoPagamento->Post();
    Q_CondicaoPagamento->ApplyUpdates();
}

}  // namespace directorders
