// The direct order list's events: the opening on the session's company and the last 30 days,
// the search, the record buttons through the order editor, the marks and the sending.
#include "directorders/orders/ordem_compra_direta.h"

#include <utility>

#include "directorders/orders/campos_ordem_compra.h"
#include "directorders/orders/marcacao_ordem_compra.h"
#include "directorders/orders/nova_ordem_compra.h"
#include "directorders/orders/selecao_ordens.h"
#include "directorders/orders/verificacao_ordem_compra.h"
#include "directorders/sending/ordem_compra_direta_enviar.h"
#include "rtl/datetime.h"
#include "rtl/exceptions.h"
#include "shell/mensagens.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"
#include "ui/cx_date_edit.h"
#include "ui/dialogs.h"

namespace directorders {

namespace {

constexpr int kDiasDoPeriodo = 30;
constexpr const char* kPeriodoVazio = "Informe a data inicial e a data final do período.";
constexpr const char* kNenhumaMarcada =
    "OPERAÇÃO NÃO PERMITIDA! É obrigatório é necessário Selecionar uma Ordem de Compra. Por "
    "favor verifique.";

using shell::Erro;

}  // namespace

TF_OrdemCompraDireta::TF_OrdemCompraDireta(ui::TComponent* owner)
    : framework::TCF_EntryGridXE(owner) {
    BuildComponents();
    shell::ConnectToModule(*this);
    // The editor's list pointer starts null, so SetLista has to run before a record button uses
    // the editor.
    F_OrdemCompraDiretaDetalhe = ui::CreateForm<TF_OrdemCompraDiretaDetalhe>(this);
    F_OrdemCompraDiretaDetalhe->SetLista(*this);
}

// Sets up the filters and then searches, in that order because the search reads the dates and the
// company list's current row. On 31 March the period starts on 1 March. A preselected company
// replaces the session's one only for origin "O".
void TF_OrdemCompraDireta::FormShow(ui::TObject* Sender) {
    const rtl::TDateTime hoje = rtl::DateOf(shell::DataServidor());
    edtDateFinal->SetDate(hoje);
    edtDateInicial->SetDate(hoje - kDiasDoPeriodo);
    qryEmpresa.Close();
    qryEmpresa.Open();
    EscolheEmpresa(shell::EmpresaAtual());
    if (vCodEmpresa > 0 && OrigemOrdemCompra == "O")
        EscolheEmpresa(vCodEmpresa);
    B_LocalizaClick(Sender);
}

// Moves the company list's cursor first and then copies the key of the row it landed on into the
// box, so the two agree even after the fallback to the first row. An empty list leaves the box
// with a null key.
void TF_OrdemCompraDireta::EscolheEmpresa(const data::Variant& empresa) {
    if (empresa.IsNull() || !qryEmpresa.Locate("CODIGO_EMPRESA", empresa))
        qryEmpresa.First();
    cmbEmpresa->SetKeyValue(
        qryEmpresa.IsEmpty() ? data::Variant() : qryEmpresa.FieldByName("CODIGO_EMPRESA").Value());
}

void TF_OrdemCompraDireta::cmbEmpresaClick(ui::TObject*) {
    // The search, the parameters and a new order read the company from this cursor, not from the
    // box, so the choice has to move it. The orders on screen stay until the next search.
    if (!cmbEmpresa->KeyValue().IsNull())
        qryEmpresa.Locate("CODIGO_EMPRESA", cmbEmpresa->KeyValue());
}

void TF_OrdemCompraDireta::B_LocalizaClick(ui::TObject*) {
    if (edtDateInicial->Date() == ui::NullDate || edtDateFinal->Date() == ui::NullDate) {
        ui::MessageDlg(kPeriodoVazio, ui::TMsgDlgType::mtWarning, ui::mbOK);
        return;
    }
    // Closed before the parameters change, so that Open runs the statement with the new values.
    MainTable.Close();
    MainTable.ParamByName("CODIGO_EMPRESA")
        .SetValue(qryEmpresa.IsEmpty() ? data::Variant()
                                       : qryEmpresa.FieldByName("CODIGO_EMPRESA").Value());
    MainTable.ParamByName("DATA_INICIAL").SetAsDateTime(edtDateInicial->Date());
    MainTable.ParamByName("DATA_FINAL").SetAsDateTime(edtDateFinal->Date());
    MainTable.ParamByName("ORIGEM").SetAsString(OrigemOrdemCompra);
    MainTable.ParamByName("ID_ORDEM_VENDA").SetAsFloat(IdOrdemVenda);
    MainTable.Open();
    cxGridPrincipal->BeginUpdate();
    cxGridPrincipalDBTV->ApplyBestFit();
    cxGridPrincipal->EndUpdate();
}

data::TDataSet& TF_OrdemCompraDireta::ParametrosDaEmpresa() {
    // Reopened on each call for the company now under the cursor. Callers share this one query, so
    // a reference kept from an earlier call shows the newer company's row.
    Q_Parametros->Close();
    Q_Parametros->ParamByName("CODIGO_EMPRESA")
        .SetValue(qryEmpresa.IsEmpty() ? data::Variant()
                                       : qryEmpresa.FieldByName("CODIGO_EMPRESA").Value());
    Q_Parametros->Open();
    return *Q_Parametros;
}

void TF_OrdemCompraDireta::MainTableAfterOpen(data::TDataSet& DataSet) {
    framework::TCF_EntryGridXE::MainTableAfterOpen(DataSet);
    MarcaColunasDaLista(DataSet);
}

void TF_OrdemCompraDireta::MainTableAfterInsert(data::TDataSet& DataSet) {
    // The company comes from the company list's current row, so that list must be on the right one
    // before an insert starts.
    PreencheNovaOrdem(DataSet, qryEmpresa, {OrigemOrdemCompra, IdOrdemVenda});
    F_OrdemCompraDiretaDetalhe->VerificaMoeda();
}

void TF_OrdemCompraDireta::MainTableBeforePost(data::TDataSet& DataSet) {
    // Worked out before the checks, which may themselves change written columns such as
    // PRAZO_ENTREGA. With order changes already in the cache the flag must be false, or the commit
    // after the post would forget them unwritten. An aborted post may leave it set, but the next
    // post computes it anew.
    soDaLista_ = !AlteraAOrdem(DataSet) && !MainTable.UpdatesPending();
    VerificaAntesDeGravar(DataSet);
}

void TF_OrdemCompraDireta::MainTableAfterPost(data::TDataSet& DataSet) {
    framework::TCF_EntryGridXE::MainTableAfterPost(DataSet);
    // The exchange resets the flag while reading it, so one post's answer does not carry over to
    // another. Ticking a mark with an empty cache ends here with the cache empty again.
    if (std::exchange(soDaLista_, false))
        MainTable.CommitUpdates();
}

void TF_OrdemCompraDireta::B_NovoClick(ui::TObject*) {
    F_OrdemCompraDiretaDetalhe->NovoRegistro(MainTable);
    MostraOrdemGravada();
}

void TF_OrdemCompraDireta::B_AlteraClick(ui::TObject*) {
    F_OrdemCompraDiretaDetalhe->AlteraRegistro(MainTable);
    MostraOrdemGravada();
}

void TF_OrdemCompraDireta::MostraOrdemGravada() {
    // Changes still to be written are the user's, not the database's.
    if (!MainTable.Active() || MainTable.IsEmpty() || MainTable.UpdatesPending())
        return;
    // Read before the refresh, which replaces the row's values and with them the mark.
    const bool marcada = MainTable.FieldByName("SELECIONADO").AsString() == "1";
    // The marking rules come last so that they judge the values just read: an order whose forecast
    // was removed in the editor loses its mark here.
    if (!MainTable.RefreshRecord() || !marcada || RecusaMarcacao(MainTable))
        return;
    // This post passes through the before-post and after-post events above, where it counts as a
    // change of the list's own, so putting the mark back leaves nothing pending.
    MainTable.Edit();
    MainTable.FieldByName("SELECIONADO").SetAsString("1");
    MainTable.Post();
}

void TF_OrdemCompraDireta::B_ExcluiClick(ui::TObject*) {
    F_OrdemCompraDiretaDetalhe->ExcluiRegistro(MainTable, true, 0);
}

void TF_OrdemCompraDireta::B_PrintClick(ui::TObject*) {
    PrintGrid.Preview();
}

// A double click opens the order as "&Altera" does, and nothing while it is disabled.
void TF_OrdemCompraDireta::cxGridPrincipalDblClick(ui::TObject*) {
    if (btnAltera->Enabled())
        btnAltera->Click();
}

void TF_OrdemCompraDireta::cxGridPrincipalDBTVSELECIONADOPropertiesValidate(
    ui::TObject*, data::Variant& DisplayValue, std::string& ErrorText, bool& Error) {
    if (data::VarToStr(DisplayValue) != kMarcada)
        return;
    // The rules read the query's current row, so this relies on the box being ticked belonging to
    // that row.
    if (const std::optional<std::string> recusa = RecusaMarcacao(MainTable)) {
        ErrorText = *recusa;
        Error = true;
    }
}

void TF_OrdemCompraDireta::SelecionaTodos(int alvo) {
    // The qualification is needed: inside the class the plain name finds the member function, not
    // the free one. An alvo other than 1 clears the marks.
    directorders::SelecionaTodos(*cxGridPrincipalDBTV, MainTable,
                                 alvo == 1 ? kMarcada : kDesmarcada);
}

void TF_OrdemCompraDireta::InverterSelecao() {
    InverteSelecao(*cxGridPrincipalDBTV, MainTable);
}

void TF_OrdemCompraDireta::b_SelecionarTodosClick(ui::TObject*) {
    SelecionaTodos(1);
}

void TF_OrdemCompraDireta::b_DesmarcarTodosClick(ui::TObject*) {
    SelecionaTodos(0);
}

void TF_OrdemCompraDireta::b_InverterSelecaoClick(ui::TObject*) {
    InverterSelecao();
}

// Every marked row is checked before the sending window opens: the rows that will be sent,
// not the current row, which may be marked or not.
void TF_OrdemCompraDireta::btnEnviarOrdemCompraClick(ui::TObject*) {
    if (!MainTable.Active())
        return;
    std::vector<ChaveOrdem> marcadas = OrdensMarcadasNaGrade(*cxGridPrincipalDBTV, MainTable);
    if (marcadas.empty()) {
        Erro(kNenhumaMarcada);
        return;
    }
    // Marked rows are tested again because an order can lose its forecast or items after it was
    // marked. On a refusal the cursor is left on the order the message is about.
    if (const std::optional<std::string> recusa = RecusaEnvio(*cxGridPrincipalDBTV, MainTable)) {
        Erro(*recusa);
        return;
    }
    // The keys must be written before the sending window opens, since that window finds the marked
    // orders through them.
    GravaOrdensMarcadas(marcadas);
    EnviaOrdensMarcadas(this, MainTable);
}

}  // namespace directorders
