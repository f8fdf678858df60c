/*
 * Lists supplier credits of a period, by supplier and by situation, and opens the detail window on
 * the chosen one or prints the list with totals per currency. The filter is held in a one-row
 * memory dataset, two date boxes and two check boxes, which Executa turns into SQL text and
 * parameters before it reopens Q_Credito. The detail window, the row colours and the report all
 * work from that query. AbreCredito is the other way in: it opens the query for a single credit
 * and does not read the filter boxes.
 */
#include "purchasing/credits/identificacao_credito_pagar.h"

#include <cmath>

#include "data/fields.h"
#include "framework/preview.h"
#include "purchasing/common/janela_de_uso.h"
#include "purchasing/credits/grade_credito.h"
#include "purchasing/credits/identificacao_credito_pagar_relatorio.h"
#include "purchasing/credits/statements.h"
#include "report/dataset_rows.h"
#include "rtl/date_format.h"
#include "rtl/string_list.h"
#include "shell/sql_sections.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"
#include "ui/application.h"

namespace purchasing {

namespace {

constexpr const char* kPendente = "PENDENTE";
constexpr const char* kIdentificado = "IDENTIFICADO";

rtl::TStringList Secao(const char* nome) {
    rtl::TStringList nomes;
    nomes.Add(nome);
    return nomes;
}

std::string Data(rtl::TDateTime data) {
    return rtl::FormatDateTime("dd/mm/yyyy", data);
}

}  // namespace

TF_IdentificacaoCreditoPagar::TF_IdentificacaoCreditoPagar(ui::TComponent* owner)
    : framework::TF_EntryGrid2(owner) {
    BuildComponents();
    shell::ConnectToModule(*this);
    MainTable = Q_Credito;
    Grid = DBGrid_Credito;
    // Credits are neither created nor deleted from this window, so the buttons and their menu
    // entries are both hidden.
    B_Novo->SetVisible(false);
    B_Exclui->SetVisible(false);
    Novo1->Visible = false;
    Exclui1->Visible = false;
    Altera1->SetCaption("&Detalhes");
    B_Altera->SetHint("Exibe detalhes do registro corrente");
    MontaGrade(*DBGrid_Credito, *Q_Credito,
               {
                   {"DATA", "Data", 80},
                   {"CODIGO_FORNECEDOR", "Fornecedor", 70},
                   {"RAZAO_SOCIAL_FORNECEDOR", "Razão Social", 260},
                   {"DOCUMENTO", "Documento", 80},
                   {"CIFRA_INDICE", "Moeda", 50},
                   {"VALOR", "Valor", 100},
                   {"DATA_USUARIO_IDENTIFICACAO", "Data Identificação", 180},
               },
               {"VALOR", "VALOR_PENDENTE"});

    // DBGrid_CreditoGetRowStyle compares each drawn row with this key. An empty list sets it to 0,
    // so that no key of an earlier list lingers.
    Q_Credito->AfterScroll = [this](data::TDataSet& dataSet) {
        creditoAtual_ = dataSet.IsEmpty() ? 0 : dataSet.FieldByName("ID_CREDITO_PAGAR").AsFloat();
    };

    // One posted row holds the supplier filter for as long as the window lives. Bound controls
    // edit it through DS_Filtro and Executa reads it.
    cdsFiltro_.FieldDefs().Add("CODIGO_FORNECEDOR", data::TFieldType::ftFloat);
    cdsFiltro_.CreateDataSet();
    cdsFiltro_.Append();
    cdsFiltro_.FieldByName("CODIGO_FORNECEDOR").SetAsFloat(0);
    cdsFiltro_.Post();
    DS_Filtro->SetDataSet(&cdsFiltro_);

    F_IdentificacaoCreditoPagarDetalhe = ui::CreateForm<TF_IdentificacaoCreditoPagarDetalhe>(this);
}

// No supplier (zero) lists every one; an unknown code shows no name.
void TF_IdentificacaoCreditoPagar::FornecedorDescreve(ui::TObject*, const data::Variant& codigo,
                                                      data::Variant& nome) {
    if (codigo.ToDouble() == 0) {
        nome = std::string("< Todos >");
        return;
    }
    nome = shell::ValorDaChave(credits::statements::CampoFornecedorDescricao, codigo);
    if (data::VarIsNull(nome))
        nome = std::string();
}

// Each section narrows the list to one situation, so both switched off lists pending and
// identified credits together.
void TF_IdentificacaoCreditoPagar::AtivaSituacoes(bool pendente, bool identificado) {
    shell::AtivaTrechosSQL(*Q_Credito, Secao(kPendente), pendente);
    shell::AtivaTrechosSQL(*Q_Credito, Secao(kIdentificado), identificado);
}

void TF_IdentificacaoCreditoPagar::FormShow(ui::TObject* Sender) {
    AtivaSituacoes(false, false);
    framework::TF_EntryGrid2::FormShow(Sender);
    B_Altera->SetCaption("&Detalhes");
    B_Print->SetEnabled(true);
    Imprime1->Enabled = true;
    // The period starts as the server's current day, with the time cut off, and does not depend on
    // the clock of the workstation.
    const rtl::TDateTime hoje = rtl::DateOf(shell::DataServidor());
    EdDataInicial->SetDate(hoje);
    EdDataFinal->SetDate(hoje);
}

void TF_IdentificacaoCreditoPagar::Executa() {
    const std::string& criterio = GetCriterioFiltro();
    Q_Credito->Close();
    // The text is built again from GetSQLPrincipal at each run, so criteria of earlier runs do not
    // pile up. The sections and parameters are set after this, because they belong to the new
    // text.
    Q_Credito->SQL().SetText(criterio.empty() ? GetSQLPrincipal()
                                              : "select * from ( " + GetSQLPrincipal() +
                                                    ") \n WHERE (" + criterio + ")");
    const bool pendentes = ckPendentes->Checked();
    const bool identificados = ckIdentificados->Checked();
    // A section goes on only when its box is the single one ticked. With both ticked the call is
    // (false, false), and with only ckPendentes ticked it is (true, false).
    AtivaSituacoes(pendentes && !identificados, identificados && !pendentes);
    Q_Credito->ParamByName("CODIGO_FORNECEDOR")
        .SetAsFloat(cdsFiltro_.FieldByName("CODIGO_FORNECEDOR").AsFloat());
    Q_Credito->ParamByName("DATA_INICIAL").SetAsDateTime(EdDataInicial->Date());
    Q_Credito->ParamByName("DATA_FINAL").SetAsDateTime(EdDataFinal->Date());
    // No single credit is asked for here, so the key is 0; AbreCredito passes a real one.
    Q_Credito->ParamByName("CHAVE").SetAsFloat(0);
    Q_Credito->Open();
}

// Opens the list on one credit: its own date is both ends of the period and its key picks it out.
// Both sections are off so that the credit is found whether it is pending or identified.
void TF_IdentificacaoCreditoPagar::AbreCredito(double fornecedor, rtl::TDateTime data,
                                               double chave) {
    Q_Credito->Close();
    AtivaSituacoes(false, false);
    Q_Credito->ParamByName("CODIGO_FORNECEDOR").SetAsFloat(fornecedor);
    Q_Credito->ParamByName("DATA_INICIAL").SetAsDateTime(data);
    Q_Credito->ParamByName("DATA_FINAL").SetAsDateTime(data);
    Q_Credito->ParamByName("CHAVE").SetAsFloat(chave);
    Q_Credito->Open();
}

void TF_IdentificacaoCreditoPagar::Executar1Click(ui::TObject* Sender) {
    if (B_Executa->Enabled())
        B_ExecutaClick(Sender);
}

void TF_IdentificacaoCreditoPagar::B_ExecutaClick(ui::TObject*) {
    Executa();
}

// At least one situation stays chosen: unticking the last box ticks the other, whose click
// runs the query.
void TF_IdentificacaoCreditoPagar::SituacaoClick(ui::TObject* Sender) {
    if (!ckPendentes->Checked() && !ckIdentificados->Checked()) {
        (Sender == ckPendentes ? ckIdentificados : ckPendentes)->SetChecked(true);
        // The other box's click has already come back through this handler, so going on would run
        // the query twice.
        return;
    }
    // Before the first run the boxes only hold the choice; a list that is already open is
    // refreshed at once.
    if (Q_Credito->Active())
        Executa();
}

void TF_IdentificacaoCreditoPagar::B_AlteraClick(ui::TObject*) {
    if (Q_Credito->IsEmpty())
        return;
    F_IdentificacaoCreditoPagarDetalhe->AlteraRegistro(*Q_Credito);
    AtualizaValueFields("ID_CREDITO_PAGAR");
}

void TF_IdentificacaoCreditoPagar::DBGrid_CreditoDblClick(ui::TObject* Sender) {
    if (B_Altera->Enabled())
        B_AlteraClick(Sender);
}

// The grid draws each row with the dataset on it, so the current row is known by its key.
void TF_IdentificacaoCreditoPagar::DBGrid_CreditoGetRowStyle(ui::TObject*,
                                                             ui::TGridCellStyle& Style) {
    // White is used only while the grid has the focus. Without it the current row is coloured like
    // the others: red with no identification date, blue with one.
    if (DBGrid_Credito->Focused() &&
        Q_Credito->FieldByName("ID_CREDITO_PAGAR").AsFloat() == creditoAtual_) {
        Style.Font.Color = ui::clWhite;
        return;
    }
    Style.Font.Color =
        Q_Credito->FieldByName("DATA_IDENTIFICACAO").IsNull() ? ui::clRed : ui::clBlue;
}

// Both boxes ticked and none ticked share the last text, matching Executa, which leaves both
// sections off in those two cases.
std::string TF_IdentificacaoCreditoPagar::Situacao() const {
    const bool pendentes = ckPendentes->Checked();
    const bool identificados = ckIdentificados->Checked();
    if (pendentes && !identificados)
        return "Situação: Pendente";
    if (identificados && !pendentes)
        return "Situação: Identificado";
    return "Situação: Pendente, Identificado";
}

// Adds up the listed credits per currency by wrapping the list's present SQL in a grouped select,
// so the totals follow the same situations as the rows. The caller owns the returned query, which
// is already open.
std::unique_ptr<data::TQuery> TF_IdentificacaoCreditoPagar::AbreResumo() const {
    const std::string& criterio = GetCriterioFiltro();
    auto resumo = shell::NewQuery(
        "select v.cifra_indice, sum(v.valor) valor, sum(v.valor_pendente) valor_pendente FROM (" +
        Q_Credito->SQL().Text() + " ) v " +
        (criterio.empty() ? "" : "\n WHERE (" + criterio + ")") + "\n GROUP BY v.cifra_indice");
    // The wrapped text carries the list's parameters in the same order, so they are copied by
    // position, with the type set before the value.
    for (int i = 0; i < resumo->ParamCount() && i < Q_Credito->ParamCount(); ++i) {
        resumo->Params()[i].SetDataType(Q_Credito->Params()[i].DataType());
        resumo->Params()[i].SetValue(Q_Credito->Params()[i].Value());
    }
    resumo->Open();
    return resumo;
}

CabecalhoCreditos TF_IdentificacaoCreditoPagar::Cabecalho() const {
    return {
        .periodo = "Período: " + Data(EdDataInicial->Date()) + " a " + Data(EdDataFinal->Date()),
        .situacao = Situacao()};
}

void TF_IdentificacaoCreditoPagar::B_PrintClick(ui::TObject* Sender) {
    framework::TF_EntryGrid2::B_PrintClick(Sender);
    const std::unique_ptr<data::TQuery> resumo = AbreResumo();
    framework::TF_Relatorio_Default relatorio;
    report::DataSetRows creditos(*Q_Credito);
    report::DataSetRows totais(*resumo);
    MontaRelatorioCreditos(relatorio, creditos, totais, Cabecalho());
    // The grid is detached while the report walks through Q_Credito; otherwise it would scroll
    // along with every row read.
    Q_Credito->DisableControls();
    CriaJanelaDeUso<framework::TF_Preview>(this)->Execute(relatorio.Report);
    Q_Credito->EnableControls();
}

void MostraIdentificacaoCreditoPagar(ui::TComponent* owner) {
    CriaJanelaDeUso<TF_IdentificacaoCreditoPagar>(owner)->ShowModal();
}

}  // namespace purchasing
