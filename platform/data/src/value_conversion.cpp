// Column types and values across the database boundary.
//   AllFloat:    NUMBER(10) -> ftFloat, NUMBER(15,2) -> ftFloat
//   ByPrecision: NUMBER(2) and the constant 0 -> ftShortint, NUMBER(4) -> ftSmallint,
//                NUMBER(8) -> ftInteger, NUMBER(10) -> ftBCD, NUMBER(15,2) -> ftFloat
//   both:        VARCHAR2/CHAR -> ftString, DATE -> ftDateTime, CLOB -> ftMemo, BLOB -> ftBlob
#include "value_conversion.h"

#include <cmath>

#include "rtl/currency.h"
#include "rtl/date_format.h"
#include "rtl/number_format.h"

namespace data::detail {

TFieldType FieldTypeOf(const db::ColumnInfo& column, TNumberMapping mapping) {
    switch (column.type) {
        case db::OraType::Number:
            if (mapping == TNumberMapping::AllFloat || column.scale != 0) {
                return TFieldType::ftFloat;
            }
            if (column.precision <= 2) {
                return TFieldType::ftShortint;
            }
            if (column.precision <= 4) {
                return TFieldType::ftSmallint;
            }
            return column.precision <= 8 ? TFieldType::ftInteger : TFieldType::ftBCD;
        case db::OraType::Date:
            return TFieldType::ftDateTime;
        case db::OraType::Clob:
            return TFieldType::ftMemo;
        case db::OraType::Blob:
            return TFieldType::ftBlob;
        default:
            return TFieldType::ftString;
    }
}

namespace {

std::string TextOf(const db::Value& value) {
    switch (value.kind()) {
        case db::ValueKind::Integer:
            return rtl::IntToStr(value.asInteger());
        case db::ValueKind::Real:
            return rtl::FloatToStr(value.asReal(), rtl::FormatSettings());
        case db::ValueKind::Date:
            return rtl::DateTimeToStr(value.dayNumber(), rtl::FormatSettings());
        case db::ValueKind::Blob:
            return std::string(value.bytes().begin(), value.bytes().end());
        default:
            return value.text();
    }
}

}  // namespace

void PackValue(RowPacker& packer, int slot, TFieldType type, const db::Value& value) {
    if (value.isNull()) {
        packer.SetNull(slot);
        return;
    }
    switch (StorageOf(type)) {
        case Storage::Int:
            if (type == TFieldType::ftBoolean) {
                packer.SetInt(slot, value.asReal() != 0);
            } else if (type == TFieldType::ftBCD || type == TFieldType::ftCurrency) {
                packer.SetInt(slot, value.kind() == db::ValueKind::Integer
                                        ? rtl::Currency(value.asInteger()).scaled()
                                        : rtl::Currency(value.asReal()).scaled());
            } else {
                packer.SetInt(slot,
                              value.kind() == db::ValueKind::Integer
                                  ? value.asInteger()
                                  : static_cast<std::int64_t>(std::nearbyint(value.asReal())));
            }
            break;
        case Storage::Real:
            packer.SetReal(
                slot, value.kind() == db::ValueKind::Date ? value.dayNumber() : value.asReal());
            break;
        case Storage::Text:
            if (value.kind() == db::ValueKind::Text) {
                packer.SetText(slot, value.text());
            } else {
                packer.SetText(slot, TextOf(value));
            }
            break;
        case Storage::Bytes:
            if (value.kind() == db::ValueKind::Blob) {
                const auto& bytes = value.bytes();
                packer.SetText(slot, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
            } else {
                packer.SetText(slot, TextOf(value));
            }
            break;
    }
}

db::Value ToDbValue(const Variant& value, TFieldType type) {
    if (VarIsClear(value)) {
        return {};
    }
    switch (type) {
        case TFieldType::ftString:
        case TFieldType::ftMemo:
            return db::Value(value.ToString());
        case TFieldType::ftShortint:
        case TFieldType::ftSmallint:
        case TFieldType::ftInteger:
        case TFieldType::ftLargeint:
            return db::Value(value.ToInt64());
        case TFieldType::ftBoolean:
            return db::Value(value.ToBoolean() ? 1 : 0);
        case TFieldType::ftFloat:
        case TFieldType::ftBCD:
        case TFieldType::ftFMTBcd:
        case TFieldType::ftCurrency:
            return db::Value(value.ToDouble());
        case TFieldType::ftDate:
        case TFieldType::ftTime:
        case TFieldType::ftDateTime:
        case TFieldType::ftTimeStamp:
            return db::Value::date(value.ToDateTime());
        case TFieldType::ftBlob: {
            std::string bytes = value.ToString();
            return db::Value::blob(db::Bytes(bytes.begin(), bytes.end()));
        }
        case TFieldType::ftUnknown:
            break;
    }
    switch (value.Type()) {
        case VarType::Single:
        case VarType::Double:
        case VarType::Currency:
            return db::Value(value.ToDouble());
        case VarType::Date:
            return db::Value::date(value.ToDateTime());
        case VarType::Boolean:
            return db::Value(value.ToBoolean() ? 1 : 0);
        case VarType::String:
        case VarType::UString:
        case VarType::OleStr:
            return db::Value(value.ToString());
        default:
            return db::Value(value.ToInt64());
    }
}

Variant FromDbValue(const db::Value& value) {
    switch (value.kind()) {
        case db::ValueKind::Null:
            return Variant::Null();
        case db::ValueKind::Integer:
            return Variant(value.asInteger());
        case db::ValueKind::Real:
            return Variant(value.asReal());
        case db::ValueKind::Date:
            return Variant::FromDate(value.dayNumber());
        case db::ValueKind::Blob:
            return Variant::FromAnsiString(std::string(value.bytes().begin(), value.bytes().end()));
        default:
            return Variant(value.text());
    }
}

}  // namespace data::detail
