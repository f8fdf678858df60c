/*
 * Lays out an A4 report of accounting inconsistencies on the Report object the caller passes in.
 * One call adds a title band, column headings, a detail line for the rows of the given source, and
 * a page footer. Headings and detail fields come from the same column table in one loop, which
 * keeps each heading exactly above its data. The company and period value labels get no text here,
 * and nothing is printed or shown.
 */
#include "framework/processar_contabilizacao_relatorio.h"

#include "report/band.h"
#include "report/elements.h"
#include "report/placement.h"
#include "report/units.h"

namespace framework {

namespace {

// One column of the listing: head is the heading text, field the name read from the row source and
// also the stem of both element names. The columns abut without gaps: 64 + 80 puts the next one at
// 144, and the last ends at 164 + 33 = 197, the width of the title label.
struct ReportColumn {
    const char* head;
    const char* field;
    double left;   // mm
    double width;  // mm
};

// clang-format off
constexpr ReportColumn kColumns[] = {
    {"Empresa",   "CODIGO_EMPRESA",   0, 16},
    {"Espécie",   "ESPECIE",         16, 18},
    {"Documento", "DOCUMENTO",       34, 30},
    {"Descrição", "DESCRICAO_ERRO",  64, 80},
    {"Data",      "DATA",           144, 20},
    {"Chave",     "CHAVE",          164, 33},
};
// clang-format on

constexpr const char* kDescriptionField = "DESCRICAO_ERRO";
constexpr double kLineHeight = 5;  // mm
const report::Placement kPlace{report::Unit::Millimetres, kLineHeight};

}  // namespace

void MontaRelatorioInconsistencias(report::Report& report, report::RowSource& rows,
                                   const std::string& productCaption) {
    report.SetTitle("Relação Inconsistências Contabilização");
    report.Page().SetPaper(report::PaperSize::A4);

    report::Band& title = report.AddBand(report::BandKind::Title, "TitleBand");
    title.SetHeight(report::Mm(22));
    kPlace.Add<report::Label>(title, "LB_Titulo", 0, 0, 197)
        .SetText("Relação Inconsistências Contabilização");
    kPlace.Add<report::Label>(title, "LB_EmpresaTitulo", 0, 8, 20).SetText("Empresa:");
    kPlace.Add<report::Label>(title, "LB_Empresa", 20, 8, 177);
    kPlace.Add<report::Label>(title, "LB_PeriodoTitulo", 0, 14, 20).SetText("Período:");
    kPlace.Add<report::Label>(title, "LB_Periodo", 20, 14, 177);

    report::Band& heads = report.AddBand(report::BandKind::ColumnHeader, "ColumnHeaderBand");
    heads.SetHeight(report::Mm(kLineHeight + 1));
    report::DataBand& detail = report.Detail();
    detail.SetSource(&rows);
    detail.SetHeight(report::Mm(kLineHeight));
    for (const ReportColumn& column : kColumns) {
        kPlace
            .Add<report::Label>(heads, std::string("LB_") + column.field, column.left, 0,
                                column.width)
            .SetText(column.head);
        // Compared as text, because comparing two char pointers would test addresses. The
        // description gets a stretching memo so that a long message can outgrow the 5 mm line; if
        // this name and the one in the table drift apart, the column becomes a plain DataText.
        if (std::string(column.field) == kDescriptionField) {
            auto& memo = kPlace.Add<report::Memo>(detail, std::string("DT_") + column.field,
                                                  column.left, 0, column.width);
            memo.SetField(column.field);
            memo.SetStretch(true);
        } else {
            kPlace
                .Add<report::DataText>(detail, std::string("DT_") + column.field, column.left, 0,
                                       column.width)
                .SetField(column.field);
        }
    }

    report::Band& footer = report.AddBand(report::BandKind::PageFooter, "PageFooterBand");
    footer.SetHeight(report::Mm(kLineHeight + 1));
    kPlace.Add<report::Label>(footer, "LB_Produto", 0, 1, 100).SetText(productCaption);
    kPlace.Add<report::Label>(footer, "LB_Emissao", 110, 1, 16).SetText("Emissão:");
    kPlace.Add<report::SystemValue>(footer, "SV_Emissao", 126, 1, 30)
        .SetKind(report::SystemKind::Date);
    kPlace.Add<report::Label>(footer, "LB_Pagina", 165, 1, 12).SetText("Pag.:");
    kPlace.Add<report::SystemValue>(footer, "SV_Pagina", 177, 1, 20)
        .SetKind(report::SystemKind::PageNumber);
}

}  // namespace framework
