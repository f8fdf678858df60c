/*
 * Runs the window where pending purchase requests are picked and added to a quotation's process.
 * The company box, the check boxes and the active tab are turned into query parameters just before
 * each list opens, so a change of option takes effect by closing and reopening the lists. Adding
 * walks the marked rows one at a time, puts each through the traceability and tier rules, binds it
 * or its whole lot, and then offers the material's contract suppliers a place. The filter dialog
 * rewrites the statement of the pending list and wraps the family list around it. The process and
 * its company must be set before the window is shown.
 */
#include "purchasing/quotation/cotacao_compra_detalhe_solicitacao.h"

#include <memory>
#include <vector>

#include "data/fields.h"
#include "framework/clique_titulo_grid.h"
#include "framework/filtro_global.h"
#include "framework/loading.h"
#include "purchasing/common/janela_de_uso.h"
#include "purchasing/credits/grade_credito.h"
#include "purchasing/quotation/alcadas_cotacao.h"
#include "purchasing/quotation/participante_cotacao.h"
#include "purchasing/quotation/statements.h"
#include "purchasing/requests/detalhe_solicitacao_compra2_novo.h"
#include "purchasing/requests/historico_consumo_compras.h"
#include "rtl/exceptions.h"
#include "rtl/strings.h"
#include "shell/zevra_query.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/screen.h"

namespace purchasing {

namespace sql = quotation::statements;
namespace {

constexpr const char* kLoteInteiro =
    "Solicitações de Compra originadas de Lote são agrupadas e não poderão ser inseridas "
    "individualmente. Ao confirmar, todas as Solicitações relacionadas ao Lote serão incluídas! "
    "Deseja continuar?";

// The message, then the silent stop of the addition.
[[noreturn]] void Recusa(const std::string& mensagem, ui::TMsgDlgType tipo) {
    ui::MessageDlg(mensagem, tipo, ui::mbOK);
    throw rtl::EAbort();
}

// The statements do not all name the same parameters, and the family statement changes at run time
// with the filter. Passing over the absent ones lets the same binding code serve each of them.
void BindSeExiste(data::TQuery& query, const char* nome, double valor) {
    if (query.Params().FindParam(nome) != nullptr)
        query.ParamByName(nome).SetAsFloat(valor);
}

}  // namespace

TF_CotacaoCompraDetalheSolicitacao::TF_CotacaoCompraDetalheSolicitacao(ui::TComponent* owner)
    : framework::TFilter(owner) {
    // Wide enough for "&Detalhe Solicitação"; the form's buttons lay the bar out again.
    ToolBar1->ButtonWidth = 124;
    BuildComponents();
    shell::ConnectToModule(*this);
    B_OK->SetCaption("&Adicionar");
    B_Cancela->SetCaption("&Sair");
    // Keeps the family statement as it was before any filter. B_FiltroClick wraps this copy each
    // time and puts it back when the criterion is blank; wrapping the current text instead would
    // nest one filter inside another.
    sqlFamiliaGrupo_ = Q_Familia_Grupo->SQL().Text();
    // This grid and DBGrid2 show the same query with different columns. The ABA parameter tells
    // the statement which tab is open.
    MontaGrade(*DBGrid3, *Q_Familia_Grupo,
               {{"CODIGO_FAMILIA", "Família", 60},
                {"NOME_FAMILIA", "Nome", 260},
                {"CODIGO_GRUPO", "Grupo", 60},
                {"NOME_GRUPO", "Nome", 260}},
               {});
    MontaGrade(*DBGrid2, *Q_Familia_Grupo,
               {{"CODIGO_EMPRESA", "Empresa", 70},
                {"CHAVE", "Chave", 70},
                {"ANO_SOLICITACAO", "Ano", 60},
                {"NUMERO_SOLICITACAO", "No Solicitação", 100},
                {"DATA", "Data", 90},
                {"DESCRICAO", "Descrição", 360}},
               {});
    MontaGrade(*DBGrid1, *Q_Solicitacao_Pendente,
               {{"CODIGO_EMPRESA", "Empresa", 60},
                {"SOLICITACAO", "Solicitação", 90},
                {"ORIGEM", "Origem", 60},
                {"CHAVE", "Chave", 50},
                {"DATA", "Data", 80},
                {"CODIGO_MATERIAL", "Material", 60},
                {"NOME_MATERIAL", "Nome Material", 220},
                {"CODIGO_UNIDADE_MEDIDA", "Und", 40},
                {"QUANTIDADE", "Quantidade", 80},
                {"APLICAO_DIRETA", "Aplicação Direta", 100},
                {"PRIORIDADE", "Prioridade", 70},
                {"MARCA", "Marca", 100},
                {"CODIGO_FUNCIONARIO", "Funcionário", 80},
                {"NOME_FUNCIONARIO", "Nome Funcionário", 160},
                {"USO_INTERNO", "Uso Interno", 200}},
               {});
    // Multiple selection is what lets B_OKClick add several requests in one go.
    DBGrid1->SetOptions(ui::dgTitles | ui::dgRowSelect | ui::dgMultiSelect);
}

// With nothing chosen in the box the company is 0, and that value goes to the queries as it is.
double TF_CotacaoCompraDetalheSolicitacao::EmpresaSelecionada() const {
    const data::Variant& empresa = DBLookupComboBox1->KeyValue();
    return data::VarIsClear(empresa) ? 0 : empresa.ToDouble();
}

// The order matters: the filter's starting statement is saved before any filter can change it, and
// the company and tab are set before the lists open, because their BeforeOpen handlers read both.
// MainTableFiltro falls back to the pending list unless it was set earlier.
void TF_CotacaoCompraDetalheSolicitacao::FormShow(ui::TObject*) {
    if (MainTableFiltro == nullptr)
        MainTableFiltro = Q_Solicitacao_Pendente;
    SQL_INICIAL_Filtro = MainTableFiltro->SQL().Text();
    Q_Empresa->Open();
    DBLookupComboBox1->SetKeyValue(empresaDaLista);
    PageControl1->SetActivePageIndex(0);
    ReabreListas();
}

void TF_CotacaoCompraDetalheSolicitacao::ReabreListas() {
    // Marks name rows of the list as it was.
    DBGrid1->SelectedRows().Clear();
    // Both lists are closed before either is opened, so neither is left showing rows of the old
    // options. The family list is opened first, so it already stands on a row when the pending
    // list opens.
    Q_Solicitacao_Pendente->Close();
    Q_Familia_Grupo->Close();
    Q_Familia_Grupo->Open();
    Q_Solicitacao_Pendente->Open();
}

// The boxes' options, each where the statement asks for it: the family list takes the
// pending list's statement as its inner query once a filter is on.
void TF_CotacaoCompraDetalheSolicitacao::BindOpcoes(data::TQuery& query) {
    BindSeExiste(query, "EMPRESA", EmpresaSelecionada());
    BindSeExiste(query, "ESTOQUE", cbEstoque->Checked() ? 1 : 0);
    BindSeExiste(query, "APLICACAO_DIRETA", cbAplicacaoDireta->Checked() ? 1 : 0);
    BindSeExiste(query, "COM_CONTRATO", cbItensComContrato->Checked() ? 1 : 0);
    BindSeExiste(query, "SEM_CONTRATO", cbItensSemContrato->Checked() ? 1 : 0);
}

// Runs at each open, so no caller has to bind the options itself. ABA is the zero-based tab index:
// 0 for the first tab, 1 for the second.
void TF_CotacaoCompraDetalheSolicitacao::Q_Familia_GrupoBeforeOpen(data::TDataSet&) {
    BindOpcoes(*Q_Familia_Grupo);
    BindSeExiste(*Q_Familia_Grupo, "ABA", PageControl1->ActivePageIndex());
}

void TF_CotacaoCompraDetalheSolicitacao::Q_Solicitacao_PendenteBeforeOpen(data::TDataSet&) {
    BindOpcoes(*Q_Solicitacao_Pendente);
}

void TF_CotacaoCompraDetalheSolicitacao::DBLookupComboBox1CloseUp(ui::TObject*) {
    ReabreListas();
}

// A click event that arrives before FormShow has opened Q_Empresa must not open the lists, as the
// company is not set yet.
void TF_CotacaoCompraDetalheSolicitacao::cbEstoqueClick(ui::TObject*) {
    if (Q_Empresa->Active())
        ReabreListas();
}

void TF_CotacaoCompraDetalheSolicitacao::cbAplicacaoDiretaClick(ui::TObject*) {
    if (Q_Empresa->Active())
        ReabreListas();
}

// Back to the family and group the user was on, with the grids held still meanwhile.
void TF_CotacaoCompraDetalheSolicitacao::cbItensComContratoClick(ui::TObject*) {
    if (!Q_Familia_Grupo->Active())
        return;
    // The row's keys have to be copied out before ReabreListas closes the query, and an empty list
    // has no row to take them from.
    const bool vazio = Q_Familia_Grupo->IsEmpty();
    const data::Variant familia =
        vazio ? data::Variant() : Q_Familia_Grupo->FieldByName("CODIGO_FAMILIA").Value();
    const data::Variant grupo =
        vazio ? data::Variant() : Q_Familia_Grupo->FieldByName("CODIGO_GRUPO").Value();
    const data::Variant chave =
        vazio ? data::Variant() : Q_Familia_Grupo->FieldByName("CHAVE").Value();
    Q_Familia_Grupo->DisableControls();
    Q_Solicitacao_Pendente->DisableControls();
    try {
        ReabreListas();
        // All three keys are needed to name one row. The result of Locate is not looked at, as the
        // old row may have left the list under the new options.
        if (!vazio)
            Q_Familia_Grupo->Locate("CODIGO_FAMILIA;CODIGO_GRUPO;CHAVE", {familia, grupo, chave});
    } catch (...) {
        // Each DisableControls needs its EnableControls on the failing path too, or the grids
        // would stay frozen after the error. The exception then goes on to the caller.
        Q_Solicitacao_Pendente->EnableControls();
        Q_Familia_Grupo->EnableControls();
        throw;
    }
    Q_Solicitacao_Pendente->EnableControls();
    Q_Familia_Grupo->EnableControls();
}

// Both contract boxes feed the same two lists, so one handler does the work and reads the state of
// each box when it binds.
void TF_CotacaoCompraDetalheSolicitacao::cbItensSemContratoClick(ui::TObject* Sender) {
    cbItensComContratoClick(Sender);
}

// The family statement depends on the tab through ABA, so changing page means a fresh query and
// not just another grid. It also clears the marks made on the earlier tab.
void TF_CotacaoCompraDetalheSolicitacao::PageControl1Change(ui::TObject*) {
    ReabreListas();
}

void TF_CotacaoCompraDetalheSolicitacao::DBGrid1TitleClick(ui::TObject*, ui::TColumn* Column) {
    framework::CliqueTituloGrid(*DBGrid1, *Column);
}

void TF_CotacaoCompraDetalheSolicitacao::DBGrid3TitleClick(ui::TObject*, ui::TColumn* Column) {
    framework::CliqueTituloGrid(*DBGrid3, *Column);
}

// The first match wins: a marked row is white even if it is urgent, and an urgent row is red even
// if it has a contract. White applies only while the grid has the focus. The contract colour is
// taken from the check box's own font, so the box works as the legend for those rows.
void TF_CotacaoCompraDetalheSolicitacao::DBGrid1GetRowStyle(ui::TObject*,
                                                            ui::TGridCellStyle& Style) {
    const data::TQuery& q = *Q_Solicitacao_Pendente;
    if (DBGrid1->Focused() && DBGrid1->SelectedRows().Contains(q.GetBookmark()))
        Style.Font.Color = ui::clWhite;
    else if (q.FieldByName("PRIORIDADE").AsInteger() == 1)
        Style.Font.Color = ui::clRed;
    else if (q.FieldByName("CONTRATO").AsInteger() == 1)
        Style.Font.Color = cbItensComContrato->Font().Color;
}

// Adds the marked requests to the process. The first tab demands at least one mark, while the
// second accepts none and falls back to the current row. A refused row raises EAbort out of
// AdicionaLinha, which stops the walk; nothing here takes back the rows bound before it.
void TF_CotacaoCompraDetalheSolicitacao::B_OKClick(ui::TObject*) {
    data::TQuery& pendentes = *Q_Solicitacao_Pendente;
    const bool segundaAba = PageControl1->ActivePageIndex() == 1;
    if (DBGrid1->SelectedRows().Count() == 0 && !segundaAba)
        Recusa("Selecione pelo menos uma Solicitação", ui::TMsgDlgType::mtError);
    if (pendentes.IsEmpty())
        return;
    auto loading = CriaJanelaDeUso<framework::TF_Loading>(this);
    loading->ExecutaLoading(this, "Adicionando material(is). Por favor aguarde...", ui::clBlack,
                            170);
    // Marking the current row lets the walk below treat this case like any other selection.
    if (segundaAba && DBGrid1->SelectedRows().Count() == 0)
        DBGrid1->SelectedRows().SetCurrentRowSelected(true);
    // Both switches are read once for the whole batch, while the rules they turn on are checked
    // again for each row. The tier switch goes by the quotation's company, not by the one chosen
    // in the box.
    const bool utilizaBrc = UtilizaNormativaBrc(processo);
    const bool alcadas = AtivarAlcadasCompras(empresaDaLista);

    // The marked rows first, so binding one does not move the walk.
    std::vector<data::TBookmark> marcadas;
    // Without this the grid would follow the cursor through the whole list, first while collecting
    // bookmarks and again while adding.
    pendentes.DisableControls();
    try {
        for (pendentes.First(); !pendentes.Eof(); pendentes.Next())
            if (DBGrid1->SelectedRows().Contains(pendentes.GetBookmark()))
                marcadas.push_back(pendentes.GetBookmark());
        for (const data::TBookmark& linha : marcadas) {
            pendentes.GotoBookmark(linha);
            // False means that the user declined to bring in a whole lot. The remaining marks are
            // then dropped, but the rows already added stay, and the normal ending below still
            // runs.
            if (!AdicionaLinha(utilizaBrc, alcadas))
                break;
        }
    } catch (...) {
        // A failure halfway may come after some rows were bound, so the lists are read again here
        // as well, and the controls are released before the exception goes on.
        DBGrid1->SelectedRows().Clear();
        ReabreListas();
        pendentes.EnableControls();
        throw;
    }
    DBGrid1->SelectedRows().Clear();
    ReabreListas();
    pendentes.First();
    pendentes.EnableControls();
}

// Handles the row under the cursor, so the caller must have moved to it first. The rules run
// before anything is bound, and a refusal leaves through Recusa instead of the return value. The
// result is false only when the lot question is not answered with yes.
bool TF_CotacaoCompraDetalheSolicitacao::AdicionaLinha(bool utilizaBrc, bool alcadas) {
    const SolicitacaoEscolhida linha = SolicitacaoDaLinha(*Q_Solicitacao_Pendente);
    // Both rules read the process again for every row: the rows bound before it count.
    if (utilizaBrc) {
        const std::string recusa = RegraRastreabilidade(processo, ItensRastreados(processo), linha);
        if (!recusa.empty())
            Recusa(recusa, ui::TMsgDlgType::mtError);
    }
    if (alcadas) {
        const std::string recusa = RegraAlcadas(empresaDaLista, processo,
                                                SolicitacaoAlcadaDaLinha(*Q_Solicitacao_Pendente));
        if (!recusa.empty())
            Recusa(recusa, ui::TMsgDlgType::mtWarning);
    }
    // A request that came from a lot cannot enter alone: VinculaLote gets the lot's key, not the
    // request, and the user has to agree first. Any other origin binds just this row without a
    // question.
    if (Q_Solicitacao_Pendente->FieldByName("ORIGEM").AsString() != "Lote") {
        VinculaSolicitacao(processo, linha);
    } else {
        if (ui::MessageDlg(kLoteInteiro, ui::TMsgDlgType::mtConfirmation, ui::mbYes | ui::mbNo) !=
            ui::mrYes)
            return false;
        VinculaLote(processo, linha.lote);
    }
    IncluirFornecedoresContrato();
    return true;
}

// Works on the material of the current row and the company chosen in the box. It is all or
// nothing: with 3 suppliers available and 2 places left, none is inserted and the user is asked to
// add them by hand. With 2 suppliers and 2 places, both go in.
void TF_CotacaoCompraDetalheSolicitacao::IncluirFornecedoresContrato() {
    const double material = Q_Solicitacao_Pendente->FieldByName("CODIGO_MATERIAL").AsFloat();
    const FornecedoresContrato contrato =
        FornecedoresComContrato(processo, material, EmpresaSelecionada());
    if (contrato.disponiveis.empty())
        return;
    // The cast makes the size an int, so the comparison with the free places is not made in
    // unsigned arithmetic.
    if (static_cast<int>(contrato.disponiveis.size()) > contrato.vagas) {
        ui::MessageDlg(
            "Não é possivel adicionar todos os fornecedores com contrato automaticamente, pois "
            "ultrapassa o limite máximo de 5 fornecedores na cotação. Por favor, adicione "
            "manualmente!",
            ui::TMsgDlgType::mtWarning, ui::mbOK);
        return;
    }
    ui::MessageDlg(
        "Existe fornecedor com contrato para esse material. Será incluso automaticamente.",
        ui::TMsgDlgType::mtInformation, ui::mbOK);
    // Each supplier is entered as a participant for this one material; the user has been told but
    // is not asked.
    for (const double fornecedor : contrato.disponiveis)
        InsereParticipante(processo, fornecedor, material);
}

// Lets the user change the filter and rebuilds both lists from the statement that comes back. If
// the statement is the same as before, nothing is stored or reopened.
void TF_CotacaoCompraDetalheSolicitacao::B_FiltroClick(ui::TObject*) {
    data::TQuery& filtrada = *MainTableFiltro;
    const std::string anterior = filtrada.SQL().Text();
    auto dialogo = CriaJanelaDeUso<framework::TF_FiltroGlobal>(this);
    // The dialog starts from the unfiltered statement plus the last criterion, not from the
    // filtered text now in the query. Otherwise each use would add its conditions on top of the
    // earlier ones.
    dialogo->SQL_MAINTABLE = SQL_INICIAL_Filtro;
    dialogo->MemoWhere->SetText(ULTIMO_CRITERIO_Filtro);
    dialogo->CONDICAO_EXTRA = ULTIMA_CONDICAO_EXTRA;
    framework::SetCommaText(*dialogo->ListFieldOrderSelect, ULTIMO_ORDER_BY_Filtro);
    const std::string comando = dialogo->Filtro(filtrada, false);
    // Criterion and order are copied out here because the reset below destroys the dialog that
    // holds them.
    const std::string criterio = dialogo->MemoWhere->Text();
    const std::string ordem = framework::CommaText(*dialogo->ListFieldOrderSelect);
    dialogo.reset();
    // The text in the query has been through a string list, which settles its line breaks. The new
    // statement takes the same path, so that a difference in line ends alone is not taken for a
    // new filter.
    rtl::TStringList linhas;
    linhas.SetText(comando);
    if (rtl::SameText(linhas.Text(), anterior))
        return;
    ui::HourGlass hourGlass;
    ULTIMO_CRITERIO_Filtro = criterio;
    ULTIMO_ORDER_BY_Filtro = ordem;
    // Each query is closed before its SQL text is replaced.
    Q_Solicitacao_Pendente->Close();
    filtrada.SQL().SetText(comando);
    Q_Familia_Grupo->Close();
    // A blank criterion means no filter, so the family list goes back to the statement saved in
    // the constructor. A change of order alone also ends here, while the pending list still takes
    // the new text.
    if (rtl::Trim(criterio).empty()) {
        Q_Familia_Grupo->SQL().SetText(sqlFamiliaGrupo_);
    } else {
        // Only the families and groups that hold a row of the filtered list.
        Q_Familia_Grupo->SQL().SetText(sql::FamiliasGruposFiltradosInicio + sqlFamiliaGrupo_ +
                                       sql::FamiliasGruposFiltradosMeio + comando +
                                       sql::FamiliasGruposFiltradosFim);
        // The pending statement placed inside may bring these two parameters with it. BindOpcoes
        // does not cover them, so they are given 0 here; its own options are bound when the query
        // opens.
        BindSeExiste(*Q_Familia_Grupo, "CODIGO_FAMILIA", 0);
        BindSeExiste(*Q_Familia_Grupo, "CODIGO_GRUPO", 0);
    }
    ReabreListas();
}

void TF_CotacaoCompraDetalheSolicitacao::BtnDetalheClick(ui::TObject*) {
    if (Q_Solicitacao_Pendente->IsEmpty())
        return;
    MostraSolicitacaoCompra(Q_Solicitacao_Pendente->FieldByName("ANO_SOLICITACAO").Value(),
                            Q_Solicitacao_Pendente->FieldByName("NUMERO_SOLICITACAO").Value());
}

// Passes the row's own company and not the one in the box, along with the request's date, year and
// number.
void TF_CotacaoCompraDetalheSolicitacao::b_UltimaCompraClick(ui::TObject*) {
    const data::TQuery& q = *Q_Solicitacao_Pendente;
    if (q.IsEmpty())
        return;
    MostraHistoricoConsumoCompras(
        {q.FieldByName("CODIGO_MATERIAL").AsFloat(), q.FieldByName("CODIGO_EMPRESA").AsFloat(),
         q.FieldByName("DATA").AsDateTime(), q.FieldByName("ANO_SOLICITACAO").AsFloat(),
         q.FieldByName("NUMERO_SOLICITACAO").AsFloat()});
}

// Both fields are filled before ShowModal because FormShow puts the company in the box and opens
// the lists with it. ShowModal returns only when the window is closed, so `janela` holds it for
// the whole time it is in use.
void MostraSolicitacoesCotacao(ui::TComponent* owner, double idCotacaoCompra) {
    JanelaDeUso<TF_CotacaoCompraDetalheSolicitacao> janela =
        CriaJanelaDeUso<TF_CotacaoCompraDetalheSolicitacao>(owner);
    janela->processo = ProcessoDaCotacao(idCotacaoCompra);
    janela->empresaDaLista = janela->processo.empresa;
    janela->ShowModal();
}

}  // namespace purchasing
