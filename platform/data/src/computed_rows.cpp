// Rows computed in code, held as the cells they pack into.
#include "data/computed_rows.h"

#include <stdexcept>
#include <string>

#include "db/session.h"
#include "record_store.h"
#include "value_conversion.h"

namespace data {

// Keeps a table of computed values as one array of cells per row, packed by a kind fixed for each
// field at construction. Add appends a row of nulls and returns its index, the setters pack values
// into it, and AppendTo finally copies the rows into a record store in the order they were added.
// The cell accessors check the field against the width and the row through vector::at, so a bad
// index throws.
struct TComputedRows::Table {
    std::vector<detail::ColumnPacking::Kind> packing;   // by field
    std::vector<std::unique_ptr<detail::Cell[]>> rows;  // a cell per field, each row apart
    int width() const { return static_cast<int>(packing.size()); }
    void CheckField(int field) const {
        if (field < 0 || field >= width())
            throw std::out_of_range("computed rows have no field " + std::to_string(field));
    }
    detail::Cell& at(int row, int field) {
        CheckField(field);
        return rows.at(row)[field];
    }
    const detail::Cell& at(int row, int field) const {
        CheckField(field);
        return rows.at(row)[field];
    }
};

// Even without fields there is a Table, so Count and FieldCount answer 0 on a default object.
TComputedRows::TComputedRows() : TComputedRows(std::vector<TFieldType>{}) {}

TComputedRows::TComputedRows(std::vector<TFieldType> types) : table_(std::make_unique<Table>()) {
    for (TFieldType type : types)
        table_->packing.push_back(detail::PackingKindOf(type));
}

// The moves and the destructor are defined here because unique_ptr needs the complete Table to
// delete it. A moved-from object has no Table, so it must be assigned again before any other use,
// as std::exchange does in TClientDataSet::OpenCursor.
TComputedRows::TComputedRows(TComputedRows&&) noexcept = default;
TComputedRows& TComputedRows::operator=(TComputedRows&&) noexcept = default;
TComputedRows::~TComputedRows() = default;

int TComputedRows::FieldCount() const {
    return table_->width();
}

int TComputedRows::Count() const {
    return static_cast<int>(table_->rows.size());
}

int TComputedRows::Add() {
    if (table_->width() == 0)
        throw std::logic_error("computed rows without fields");
    // make_unique value-initialises the array, so each cell starts as SetNull would leave it and a
    // caller sets only the fields that have a value.
    table_->rows.push_back(std::make_unique<detail::Cell[]>(table_->packing.size()));
    return Count() - 1;
}

void TComputedRows::SetNull(int row, int field) {
    table_->at(row, field) = {};
}

void TComputedRows::SetFloat(int row, int field, double value) {
    // The number is wrapped as a Real cell so that PackCell can fit it to the field's own packing,
    // the same route a statement's cell takes in SetColumn.
    db::CellView cell;
    cell.kind = db::ValueKind::Real;
    cell.real = value;
    detail::PackCell(table_->at(row, field), table_->packing[field], cell);
}

void TComputedRows::SetColumn(int row, int field, const TResultRow& from, int column) {
    detail::PackCell(table_->at(row, field), table_->packing[field], from.Cell(column));
}

bool TComputedRows::IsNull(int row, int field) const {
    return detail::IsNullCell(table_->at(row, field));
}

double TComputedRows::Number(int row, int field) const {
    const detail::CellRef ref = detail::RefOf(table_->at(row, field));
    // Null counts as 0, as it does in TResultRow::AsFloat; use IsNull to tell the two apart.
    // Integers beyond 2^53 may lose their last digits as a double.
    switch (ref.kind) {
        case detail::CellRef::Kind::Int:
            return static_cast<double>(ref.i);
        case detail::CellRef::Kind::Real:
            return ref.r;
        case detail::CellRef::Kind::Null:
            return 0;
        case detail::CellRef::Kind::Text:
            break;
    }
    throw std::logic_error("a computed row's text read as a number");
}

// Numbers, the most of a computed table, go into their slots without a view of the cell.
void TComputedRows::AppendTo(const std::vector<detail::ColumnPacking>& plan,
                             detail::RecordStore& store) const {
    // One writer serves all rows; each needs its own Begin and Finish around the cells.
    detail::RowWriter writer(store.layout, store.arena);
    for (const std::unique_ptr<detail::Cell[]>& row : table_->rows) {
        writer.Begin();
        for (const detail::ColumnPacking& column : plan) {
            // A plan entry with column 2 and slot 0 takes the row's third cell to the store's
            // first slot. Null cells are not written at all, so they rely on what Begin leaves in
            // a slot.
            const detail::Cell& cell = row[column.column];
            if (const double* real = std::get_if<double>(&cell))
                writer.SetReal(column.slot, *real);
            else if (!detail::IsNullCell(cell))
                writer.SetCell(column.slot, cell);
        }
        store.Append(writer.Finish());
    }
}

}  // namespace data
