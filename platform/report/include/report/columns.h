// A listing's columns as a table: each column's heading, the field below it, its place across
// the band in the layout's unit, the field's format and the alignment of both; a column with a
// total's format is summed in the bands that show totals. The heading, field and sum of a
// column are named by a prefix of the band they print in and the column's field.
//   constexpr report::Column kColunas[] = {
//       {"Data",  "DATA",    0, 22, "dd/mm/yyyy"},
//       {"Valor", "VALOR", 100, 28, kMoeda, report::HAlign::Right, kMoeda},
//   };
//   report::PlaceHeadings(kColoca, cabecalho, kColunas, 0, {.prefix = "LB_", .bold = true});
//   report::PlaceFields(kColoca, detalhe, kColunas, 0, "DT_");
//   report::PlaceTotals(kColoca, rodape, detalhe, kColunas, 0, "SM_");
#pragma once

#include <span>
#include <string>
#include <vector>

#include "report/placement.h"

namespace report {

struct Column {
    const char* caption;
    const char* field;
    double left;
    double width;
    const char* format = "";
    HAlign align = HAlign::Left;
    const char* totalFormat = nullptr;  // summed in this format; null: not summed
    bool stretch = false;               // the field takes as many lines as it needs
};

struct HeadingStyle {
    std::string prefix;
    bool bold = false;
};

// The headings of the columns on a band, at that top.
std::vector<Label*> PlaceHeadings(const Placement& place, Band& band,
                                  std::span<const Column> columns, double top,
                                  const HeadingStyle& style);
// The columns' fields on a band, at that top.
std::vector<DataText*> PlaceFields(const Placement& place, Band& band,
                                   std::span<const Column> columns, double top,
                                   const std::string& prefix);
// The sums over a data band's rows of the columns that have a total, at that top.
void PlaceTotals(const Placement& place, Band& band, DataBand& over,
                 std::span<const Column> columns, double top, const std::string& prefix);

}  // namespace report
