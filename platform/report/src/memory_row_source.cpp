/*
 * Keeps a table in memory and walks a row cursor over it. Field names are mapped to column
 * positions once, in the constructor, and reads go through that index to the row under the cursor.
 * The cursor stops one past the last row, where reads still give the last row's values.
 */
#include "report/report_error.h"
#include "report/row_source.h"
#include "rtl/strings.h"

namespace report {

MemoryRowSource::MemoryRowSource(std::vector<std::string> fieldNames)
    : fieldNames_(std::move(fieldNames)) {
    for (std::size_t i = 0; i < fieldNames_.size(); ++i) {
        // A name listed twice ends up at its later column, because this assignment overwrites the
        // earlier one.
        index_[fieldNames_[i]] = static_cast<int>(i);
    }
}

void MemoryRowSource::AddRow(std::vector<data::Variant> values) {
    if (values.size() != fieldNames_.size()) {
        throw EReportError("a row of " + std::to_string(values.size()) + " values for a table of " +
                           std::to_string(fieldNames_.size()) + " fields");
    }
    rows_.push_back(std::move(values));
}

void MemoryRowSource::Clear() {
    rows_.clear();
    row_ = 0;
}

void MemoryRowSource::Next() {
    if (!Eof()) {
        ++row_;
    }
}

bool MemoryRowSource::CaselessLess::operator()(std::string_view a, std::string_view b) const {
    return rtl::CompareText(a, b) < 0;
}

int MemoryRowSource::FieldIndex(const std::string& field) const {
    auto it = index_.find(std::string_view(field));
    if (it == index_.end()) {
        throw EReportError("field '" + field + "' not found");
    }
    return it->second;
}

const data::Variant& MemoryRowSource::CurrentValue(const std::string& field) const {
    static const data::Variant kNull = data::Variant::Null();
    const int column = FieldIndex(field);
    // With 3 rows and row_ at 3, min(3, 2) still reads the last row.
    return rows_.empty() ? kNull : rows_[std::min(row_, RowCount() - 1)][column];
}

data::Variant MemoryRowSource::Value(const std::string& field) const {
    return CurrentValue(field);
}

std::string MemoryRowSource::DisplayText(const std::string& field) const {
    return CurrentValue(field).ToString();
}

}  // namespace report
