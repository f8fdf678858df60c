/*
 * Lays out the printed list of accounting inconsistencies on A4: a title band, column headings,
 * one detail line per row and a page footer. The headings and the detail fields come from the same
 * column table, so they stay aligned.
 */
#include "framework/processar_contabilizacao_relatorio.h"

#include "report/band.h"
#include "report/columns.h"
#include "report/units.h"

namespace framework {

namespace {

// clang-format off
constexpr report::Column kColumns[] = {
    {"Empresa",   "CODIGO_EMPRESA",   0, 16},
    {"Espécie",   "ESPECIE",         16, 18},
    {"Documento", "DOCUMENTO",       34, 30},
    {"Descrição", "DESCRICAO_ERRO",  64, 80, "", report::HAlign::Left, nullptr, true},
    {"Data",      "DATA",           144, 20},
    {"Chave",     "CHAVE",          164, 33},
};
// clang-format on

constexpr double kLineHeight = 5;  // mm
// Positions and widths are in millimetres. Each column of kColumns starts where the one before it
// ends (0+16=16, 16+18=34, up to 164+33=197), so widening one means moving those after it and
// keeping within the 197 the title spans.
constexpr report::Placement kPlace{report::Unit::Millimetres, kLineHeight};

}  // namespace

void MontaRelatorioInconsistencias(report::Report& report, report::RowSource& rows,
                                   const std::string& productCaption) {
    report.SetTitle("Relação Inconsistências Contabilização");
    report.Page().SetPaper(report::PaperSize::A4);

    report::Band& title = report.AddBand(report::BandKind::Title, "TitleBand");
    // The lowest line starts at 14 and is 5 high, so 3 mm stay free below it.
    title.SetHeight(report::Mm(22));
    kPlace.Caption(title, "LB_Titulo", 0, 0, 197, "Relação Inconsistências Contabilização");
    kPlace.Caption(title, "LB_EmpresaTitulo", 0, 8, 20, "Empresa:");
    // Left empty, like LB_Periodo; the window finds both by name and fills them before printing.
    kPlace.Add<report::Label>(title, "LB_Empresa", 20, 8, 177);
    kPlace.Caption(title, "LB_PeriodoTitulo", 0, 14, 20, "Período:");
    kPlace.Add<report::Label>(title, "LB_Periodo", 20, 14, 177);

    report::Band& heads = report.AddBand(report::BandKind::ColumnHeader, "ColumnHeaderBand");
    heads.SetHeight(report::Mm(kLineHeight + 1));
    report::DataBand& detail = report.Detail();
    // The report is given the address of the row source, which must therefore outlive it.
    detail.SetSource(&rows);
    detail.SetHeight(report::Mm(kLineHeight));
    report::PlaceHeadings(kPlace, heads, kColumns, 0, {.prefix = "LB_"});
    report::PlaceFields(kPlace, detail, kColumns, 0, "DT_");

    report::Band& footer = report.AddBand(report::BandKind::PageFooter, "PageFooterBand");
    // The extra millimetre is the gap above the texts, which start at 1 and are 5 high.
    footer.SetHeight(report::Mm(kLineHeight + 1));
    kPlace.Caption(footer, "LB_Produto", 0, 1, 100, productCaption);
    kPlace.Caption(footer, "LB_Emissao", 110, 1, 16, "Emissão:");
    kPlace.Add<report::SystemValue>(footer, "SV_Emissao", 126, 1, 30)
        .SetKind(report::SystemKind::Date);
    kPlace.Caption(footer, "LB_Pagina", 165, 1, 12, "Pag.:");
    kPlace.Add<report::SystemValue>(footer, "SV_Pagina", 177, 1, 20)
        .SetKind(report::SystemKind::PageNumber);
}

}  // namespace framework
