// Conversions at the database boundary: the field type a result column gets, a column value
// packed into a row, and parameter values to and from db::Value.
#pragma once

#include "data/data_types.h"
#include "data/database.h"
#include "data/variant.h"
#include "db/types.h"
#include "db/value.h"
#include "record_store.h"

namespace data::detail {

TFieldType FieldTypeOf(const db::ColumnInfo& column, TNumberMapping mapping);
void PackValue(RowPacker& packer, int slot, TFieldType type, const db::Value& value);
db::Value ToDbValue(const Variant& value, TFieldType type);
Variant FromDbValue(const db::Value& value);

}  // namespace data::detail
