/*
 * Lets the user filter purchase requests, pick some in a grid and preview or print their
 * consumption history. The filter codes live in a one-row dataset, and the search turns them, the
 * dates and the joined year and number into query parameters. The report does not read the grid:
 * the selected keys are first written to an IN list, which the report opens by its key.
 * MostraHistoricoConsumoCompras runs the same path for a single request by filling the filters and
 * pressing the window's own buttons, so changes to the button handlers affect that route too.
 */
#include "purchasing/requests/historico_consumo_compras.h"

#include <algorithm>

#include "data/fields.h"
#include "framework/preview.h"
#include "purchasing/common/janela_de_uso.h"
#include "purchasing/requests/historico_consumo.h"
#include "purchasing/requests/rel_historico_consumo_compras.h"
#include "purchasing/requests/statements.h"
#include "rtl/date_format.h"
#include "rtl/strings.h"
#include "shell/clausula_in.h"
#include "shell/mensagens.h"
#include "shell/zevra_query.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace purchasing {

namespace {

// The IN-list key the selected requests go to.
constexpr int kChaveSolicitacoes = 1679;
// Months to look back from the request's date; PreencheFiltros negates it for IncMonth.
constexpr int kMesesHistorico = 6;

struct ColunaGrade {
    const char* campo;
    const char* titulo;
    int largura;
};

// clang-format off
constexpr ColunaGrade kColunas[] = {
    {"CODIGO_EMPRESA",     "Empresa",   60},
    {"ANO_SOLICITACAO",    "Ano Sol.",  60},
    {"NUMERO_SOLICITACAO", "Nº Sol.",   70},
    {"CODIGO_MATERIAL",    "Material",  70},
    {"MATERIAL",           "Descrição", 260},
    {"DATA",               "Data",      90},
};
// clang-format on

// An empty code edit shows every company or material.
void MostraTodos(const ui::TDBEdit& edit, ui::TLabel& rotulo, const char* todos,
                 const data::Variant& descricao) {
    // Both tests are needed: a missing description with text in the edit means a code that was not
    // found, and that must not be labelled as everything.
    if (data::VarIsNull(descricao) && rtl::Trim(edit.Text()).empty())
        rotulo.SetCaption(todos);
}

}  // namespace

TF_Historico_Consumo_Compras::TF_Historico_Consumo_Compras(ui::TComponent* owner)
    : TF_Print_Form(owner) {
    BuildComponents();
    shell::ConnectToModule(*this);

    // The filters are an in-memory dataset so that data-aware edits can bind to them. The blank
    // row posted here is the one PreencheFiltros later edits and Codigo reads.
    Filtros->FieldDefs().Add("CODIGO_EMPRESA", data::TFieldType::ftInteger);
    Filtros->FieldDefs().Add("CODIGO_MATERIAL", data::TFieldType::ftInteger);
    Filtros->CreateDataSet();
    Filtros->Append();
    Filtros->Post();

    Edit_Ano_Sol_Inicial->SetLimits(1999, 9999);
    Edit_Ano_Sol_Final->SetLimits(1999, 9999);
    Edit_Numero_Sol_Inicial->SetLimits(0, 9999999999.0);
    Edit_Numero_Sol_Final->SetLimits(0, 9999999999.0);
    Edit_Ano_Sol_Inicial->SetValue(2000);
    Edit_Ano_Sol_Final->SetValue(2000);
    Edit_Numero_Sol_Inicial->SetValue(0);
    Edit_Numero_Sol_Final->SetValue(999999);

    DBGrid1->SetOptions(ui::dgTitles | ui::dgRowSelect | ui::dgMultiSelect |
                        ui::dgAlwaysShowSelection);
    for (const ColunaGrade& coluna : kColunas) {
        ui::TColumn& c = DBGrid1->Columns().Add();
        c.FieldName = coluna.campo;
        c.Title.Caption = coluna.titulo;
        c.Width = coluna.largura;
    }
    DBGrid1->Columns().Changed();

    B_Visualiza->OnClick = [this](ui::TObject* sender) { B_VisualizaClick(sender); };
    B_Imprime->OnClick = [this](ui::TObject* sender) { B_ImprimeClick(sender); };
}

// The values are posted before Verificar runs, so the code fields check the new codes and not the
// earlier ones. Both ends of the year and number ranges get the same request, and the period ends
// on its date: a request of 15 July starts the period on 15 January.
void TF_Historico_Consumo_Compras::PreencheFiltros(const SolicitacaoHistorico& solicitacao) {
    Filtros->Edit();
    Filtros->FieldByName("CODIGO_MATERIAL").SetAsFloat(solicitacao.codigoMaterial);
    Filtros->FieldByName("CODIGO_EMPRESA").SetAsFloat(solicitacao.codigoEmpresa);
    Filtros->Post();
    campoEmpresa->Verificar();
    campoMaterial->Verificar();
    DateEdit1->SetDate(rtl::IncMonth(solicitacao.data, -kMesesHistorico));
    DateEdit2->SetDate(solicitacao.data);
    Edit_Ano_Sol_Inicial->SetValue(solicitacao.anoSolicitacao);
    Edit_Ano_Sol_Final->SetValue(solicitacao.anoSolicitacao);
    Edit_Numero_Sol_Inicial->SetValue(solicitacao.numeroSolicitacao);
    Edit_Numero_Sol_Final->SetValue(solicitacao.numeroSolicitacao);
}

void TF_Historico_Consumo_Compras::EmpresaDescrita(ui::TObject*, const data::Variant& razaoSocial) {
    MostraTodos(*Edit2, *Label8, "< Todas >", razaoSocial);
}

void TF_Historico_Consumo_Compras::MaterialDescrito(ui::TObject*, const data::Variant& nome) {
    MostraTodos(*Edit1, *Label4, "< Todos >", nome);
}

// A blank filter reaches the query as 0, not as null, so the statement has to treat 0 as its
// no-filter value.
double TF_Historico_Consumo_Compras::Codigo(const char* campo) const {
    const data::Variant valor = Filtros->FieldByName(campo).Value();
    return data::VarIsNull(valor) ? 0.0 : valor.ToDouble();
}

void TF_Historico_Consumo_Compras::SpeedButton2Click(ui::TObject*) {
    // A code still being typed reaches its field (and its check) first.
    SetActiveControl(nullptr);
    const rtl::TDateTime inicial = DateEdit1->Date();
    const rtl::TDateTime final_ = DateEdit2->Date();
    // The lines below run on the premise that Recusa does not return: there is no return after it.
    // Equal dates pass and give a one-day period.
    if (inicial == ui::NullDate || final_ == ui::NullDate)
        shell::Recusa("Data Inicial ou Data Final não pode ser nula !", *DateEdit1);
    if (final_ < inicial)
        shell::Recusa("Data Inicial não pode ser maior que Data Final !", *DateEdit1);

    data::TQuery& query = *Q_Solicitacao;
    query.Close();
    query.ParamByName("DATA_INICIAL").SetAsDate(inicial);
    query.ParamByName("DATA_FINAL").SetAsDate(final_);
    query.ParamByName("CODIGO_MATERIAL").SetAsFloat(Codigo("CODIGO_MATERIAL"));
    // The limits are compared as joined keys. The starting values 2000 with 0 and 2000 with 999999
    // become 20000 and 2000999999.
    query.ParamByName("SEQUENCIAL_INICIAL")
        .SetAsFloat(
            SequencialSolicitacao(Edit_Ano_Sol_Inicial->Value(), Edit_Numero_Sol_Inicial->Value()));
    query.ParamByName("SEQUENCIAL_FINAL")
        .SetAsFloat(
            SequencialSolicitacao(Edit_Ano_Sol_Final->Value(), Edit_Numero_Sol_Final->Value()));
    query.ParamByName("CODIGO_EMPRESA").SetAsFloat(Codigo("CODIGO_EMPRESA"));
    query.Open();
    Button1->SetEnabled(true);
}

void TF_Historico_Consumo_Compras::SpeedButton1Click(ui::TObject*) {
    if (Q_Solicitacao->Active())
        PercorreLinhas([this] { DBGrid1->SelectedRows().SetCurrentRowSelected(true); });
}

// Selection is tested by bookmark, so the cursor has to stand on each row in turn. The keys come
// back in query order, not in the order the user clicked.
std::vector<double> TF_Historico_Consumo_Compras::SequenciaisSelecionados() {
    std::vector<double> sequenciais;
    PercorreLinhas([&] {
        if (DBGrid1->SelectedRows().Contains(Q_Solicitacao->GetBookmark()))
            sequenciais.push_back(Q_Solicitacao->FieldByName("SEQUENCIAL_SOLICITACAO").AsFloat());
    });
    return sequenciais;
}

// Runs the callback with the cursor on each row, then returns to the row the user was on. The
// query must be open, and the callback must not move the cursor itself, or rows would be skipped
// or repeated.
void TF_Historico_Consumo_Compras::PercorreLinhas(const std::function<void()>& cadaLinha) {
    data::TQuery& query = *Q_Solicitacao;
    const data::TBookmark atual = query.GetBookmark();
    query.DisableControls();
    try {
        for (query.First(); !query.Eof(); query.Next())
            cadaLinha();
        query.GotoBookmark(atual);
    } catch (...) {
        // Disabling is counted per call, so the failure path must enable the controls too;
        // otherwise the grid would stay frozen after an error.
        query.EnableControls();
        throw;
    }
    query.EnableControls();
}

void TF_Historico_Consumo_Compras::B_VisualizaClick(ui::TObject*) {
    Imprime_Relatorio(false);
}

void TF_Historico_Consumo_Compras::B_ImprimeClick(ui::TObject*) {
    Imprime_Relatorio(true);
}

void TF_Historico_Consumo_Compras::Imprime_Relatorio(bool imprimir) {
    if (!Q_Solicitacao->Active() || DBGrid1->SelectedRows().Count() == 0)
        shell::Recusa("É necessário selecionar as solicitações !", *DBGrid1);

    // The list is emptied before it is filled, so keys left from an earlier run under the same key
    // cannot join this report.
    shell::LimpaClausulaIn(kChaveSolicitacoes);
    // All selected keys are collected before the first insert, so the grid walk is finished by the
    // time the list is written.
    for (double sequencial : SequenciaisSelecionados())
        shell::InsereClausulaIn(kChaveSolicitacoes, sequencial);

    TF_Rel_Historico_Consumo_Compras relatorio;
    relatorio.Abre(kChaveSolicitacoes);
    if (imprimir) {
        report::PrintReport(relatorio.Report, Impressao);
    } else {
        CriaJanelaDeUso<framework::TF_Preview>(this)->Execute(relatorio.Report);
    }
    // The list is cleared only once printing or the preview call has returned, since the report
    // draws on it.
    shell::LimpaClausulaIn(kChaveSolicitacoes);
}

// The order of the clicks matters: the search opens the query that the emptiness test reads and
// also enables Button1. An empty result shows a message with the period taken from the date edits,
// and no preview is opened.
void MostraHistoricoConsumoCompras(const SolicitacaoHistorico& solicitacao) {
    auto janela = CriaJanelaDeUso<TF_Historico_Consumo_Compras>(&ui::Application());
    janela->PreencheFiltros(solicitacao);
    janela->SpeedButton2->Click();
    janela->Button1->Click();
    if (!janela->Q_Solicitacao->IsEmpty()) {
        janela->B_Visualiza->Click();
    } else {
        ui::MessageBox("Não Houve Compras no Período de " +
                           rtl::DateToStr(janela->DateEdit1->Date()) + " à " +
                           rtl::DateToStr(janela->DateEdit2->Date()),
                       "Informação", ui::MB_OK | ui::MB_ICONINFORMATION);
    }
}

}  // namespace purchasing
