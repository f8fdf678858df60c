/*
 * Turns one list of column descriptions into the captions, fields and totals of a table. The three
 * functions use the same left edge and width per column, so the parts line up even when they go to
 * different bands. The band owns what is placed; the returned pointers, in column order, are for
 * further adjustment.
 */
#include "report/columns.h"

namespace report {

std::vector<Label*> PlaceHeadings(const Placement& place, Band& band,
                                  std::span<const Column> columns, double top,
                                  const HeadingStyle& style) {
    std::vector<Label*> headings;
    for (const Column& column : columns) {
        // Band::AddElement refuses a name twice, so headings and fields that share a band need
        // different prefixes.
        auto& heading = place.Caption(band, style.prefix + column.field, column.left, top,
                                      column.width, column.caption, style.bold);
        heading.SetAlignment(column.align);
        headings.push_back(&heading);
    }
    return headings;
}

std::vector<DataText*> PlaceFields(const Placement& place, Band& band,
                                   std::span<const Column> columns, double top,
                                   const std::string& prefix) {
    std::vector<DataText*> fields;
    for (const Column& column : columns) {
        const std::string name = prefix + column.field;
        // Both branches yield a DataText, so the settings below apply to the stretching paragraph
        // as well.
        DataText& field =
            column.stretch
                ? place.Paragraph(band, name, column.field, column.left, top, column.width)
                : place.Add<DataText>(band, name, column.left, top, column.width);
        field.SetField(column.field);
        field.SetDisplayFormat(column.format);
        field.SetAlignment(column.align);
        fields.push_back(&field);
    }
    return fields;
}

void PlaceTotals(const Placement& place, Band& band, DataBand& over,
                 std::span<const Column> columns, double top, const std::string& prefix) {
    for (const Column& column : columns) {
        // A null format means the column has no total, and its place in the band stays empty.
        if (column.totalFormat != nullptr) {
            place.Sum(band, prefix + column.field, over, column.field, column.left, top,
                      column.width, column.totalFormat);
        }
    }
}

}  // namespace report
