// Conversions at the database boundary: the field type a result column gets, a column value
// packed into a row, and parameter values to and from db::Value.
#pragma once

#include <vector>

#include "data/data_types.h"
#include "data/database.h"
#include "data/variant.h"
#include "db/session.h"
#include "db/types.h"
#include "db/value.h"
#include "record_store.h"

namespace data::detail {

TFieldType FieldTypeOf(const db::ColumnInfo& column, TNumberMapping mapping);

// How a column's values go into their field's slot of the row, decided once per open from the
// field's type, so that packing a value looks at its kind only.
struct ColumnPacking {
    enum class Kind : std::uint8_t { Integer, Boolean, Scaled, Real, Text, Bytes };
    int column;
    int slot;
    Kind kind;
};
ColumnPacking::Kind PackingKindOf(TFieldType type);
// A cell as a number field reads it; a text converts as Value does, under the default formats.
inline double RealOf(const db::CellView& cell) {
    switch (cell.kind) {
        case db::ValueKind::Integer:
            return static_cast<double>(cell.integer);
        case db::ValueKind::Real:
        case db::ValueKind::Date:
            return cell.real;
        default:
            return db::valueOfCell(cell).asReal();
    }
}
// The cell a value takes in a row when packed as kind, as ReadRows packs it.
void PackCell(Cell& into, ColumnPacking::Kind packing, const db::CellView& cell);
// The columns that fill a row, given each column's slot (-1: no field) and its field's type, in
// the order of the slots, which is the order a row is written in; of two columns that one field
// binds, the later one fills it.
std::vector<ColumnPacking> PackingPlan(const std::vector<int>& slots,
                                       const std::vector<TFieldType>& types);
// Appends every row the executed statement still has to the store, each written straight from
// the statement's values.
void ReadRows(db::Statement& statement, const std::vector<ColumnPacking>& plan, RecordStore& store);
// Appends rows of values, value i of a row being column i, whose field type is types[i].
void AppendRows(const std::vector<std::vector<Variant>>& rows,
                const std::vector<ColumnPacking>& plan, const std::vector<TFieldType>& types,
                RecordStore& store);
db::Value ToDbValue(const Variant& value, TFieldType type);
Variant FromDbValue(const db::Value& value);

}  // namespace data::detail
