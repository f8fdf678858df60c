// Positions are in millimetres of the portrait A4 page inside its 10 mm margins (190 mm wide).
#include "purchasing/credits/identificacao_credito_pagar_relatorio.h"

#include "report/band.h"
#include "report/columns.h"
#include "report/units.h"

namespace purchasing {

namespace {

using report::HAlign;

// The format has two sections split by the semicolon: positive amounts and zero take the first,
// negative ones the second. So zero prints with its two decimals and not as a blank, and a
// negative amount keeps the thousands grouping behind its minus sign.
constexpr const char* kFormato = "#,0.00;-#,0.00";
constexpr double kLinha = 5;
const report::Placement kColoca{report::Unit::Millimetres, kLinha};

// clang-format off
constexpr report::Column kColunas[] = {
    {"Data",          "DATA",                        0, 22},
    {"Documento",     "DOCUMENTO",                  22, 26},
    {"Identificação", "DATA_USUARIO_IDENTIFICACAO", 48, 52},
    {"Valor",         "VALOR",                     100, 28, kFormato, HAlign::Right, kFormato},
    {"Pendente",      "VALOR_PENDENTE",            128, 28, kFormato, HAlign::Right, kFormato},
    {"Situação",      "SITUACAO",                  160, 30},
};
// The summary's line per currency.
constexpr report::Column kTotalMoeda[] = {
    {"", "CIFRA_INDICE",    80, 20},
    {"", "VALOR",          100, 28, kFormato, HAlign::Right},
    {"", "VALOR_PENDENTE", 128, 28, kFormato, HAlign::Right},
};
// clang-format on

}  // namespace

// Element names carry the band's prefix: the same field prints in several bands.
void MontaRelatorioCreditos(framework::TF_Relatorio_Default& relatorio, report::RowSource& creditos,
                            report::RowSource& totais, const CabecalhoCreditos& cabecalho) {
    report::Report& report = relatorio.Report;
    relatorio.SetTitle("Identificação Crédito Fornecedor");

    report::Band& titulo = report.AddBand(report::BandKind::Title, "BandaTitulo");
    // Two text lines of 5 mm plus 2 mm of air make 12 mm; the captions below start at 0 and at 5,
    // so they fill the first 10.
    titulo.SetHeight(report::Mm(2 * kLinha + 2));
    kColoca.Caption(titulo, "LB_Periodo", 0, 0, 190, cabecalho.periodo);
    kColoca.Caption(titulo, "LB_Situacao", 0, kLinha, 190, cabecalho.situacao);

    report::DataBand& detalhe = report.Detail();
    // Only the address of the caller's source is handed over and nothing is printed in this
    // function, so creditos, like totais below, has to outlive it until the report has run.
    detalhe.SetSource(&creditos);
    detalhe.SetHeight(report::Mm(kLinha));
    report::PlaceFields(kColoca, detalhe, kColunas, 0, "DT_Detalhe_");

    report::Group& fornecedor = detalhe.AddGroup("RAZAO_SOCIAL_FORNECEDOR");
    report::Band& cabecalhoFornecedor = fornecedor.Header();
    // The supplier's line takes 0 to 5 mm and the headings start at kLinha + 1 = 6, ending at 11
    // of the band's 12 mm. A taller line needs both figures moved together.
    cabecalhoFornecedor.SetHeight(report::Mm(2 * kLinha + 2));
    kColoca.Caption(cabecalhoFornecedor, "LB_Fornecedor", 0, 0, 22, "Fornecedor:");
    kColoca.Field(cabecalhoFornecedor, "DT_Fornecedor_CODIGO_FORNECEDOR", "CODIGO_FORNECEDOR", 22,
                  0, 20);
    kColoca.Field(cabecalhoFornecedor, "DT_Fornecedor_RAZAO_SOCIAL_FORNECEDOR",
                  "RAZAO_SOCIAL_FORNECEDOR", 44, 0, 146);
    // Headings come from the same table as the detail fields, so a change of position or width in
    // kColunas moves title, value and total together.
    report::PlaceHeadings(kColoca, cabecalhoFornecedor, kColunas, kLinha + 1, {.prefix = "LB_"});

    report::Group& moeda = detalhe.AddGroup("CODIGO_INDICE");
    report::Band& rodapeMoeda = moeda.Footer();
    rodapeMoeda.SetHeight(report::Mm(kLinha + 1));
    // The currency sign spans 80 to 100 mm and ends where the Valor column begins, so it stands
    // directly before the sum.
    kColoca.Field(rodapeMoeda, "DT_Moeda_CIFRA_INDICE", "CIFRA_INDICE", 80, 0, 20);
    report::PlaceTotals(kColoca, rodapeMoeda, detalhe, kColunas, 0, "SM_");

    report::Band& resumo = report.AddBand(report::BandKind::Summary, "BandaResumo");
    resumo.SetHeight(report::Mm(kLinha + 2));
    kColoca.Caption(resumo, "LB_Total", 0, 2, 40, "Total");
    // Amounts of different currencies cannot be added up, so the summary has no single figure: it
    // runs its own sub-band over totais, with one row per currency, under the "Total" caption.
    report::DataBand& linhasTotal = resumo.AddSubDetail("BandaTotalMoeda");
    linhasTotal.SetSource(&totais);
    linhasTotal.SetHeight(report::Mm(kLinha));
    report::PlaceFields(kColoca, linhasTotal, kTotalMoeda, 0, "DT_Total_");
}

}  // namespace purchasing
