// Column types and values across the database boundary.
//   AllFloat:    NUMBER(10) -> ftFloat, NUMBER(15,2) -> ftFloat
//   ByPrecision: NUMBER(2) and the constant 0 -> ftShortint, NUMBER(4) -> ftSmallint,
//                NUMBER(8) -> ftInteger, NUMBER(10) -> ftBCD, NUMBER(15,2) -> ftFloat
//   both:        VARCHAR2/CHAR -> ftString, DATE -> ftDateTime, CLOB -> ftMemo, BLOB -> ftBlob
#include "value_conversion.h"

#include <algorithm>
#include <cmath>

#include "rtl/currency.h"
#include "rtl/date_format.h"
#include "rtl/number_format.h"

namespace data::detail {

// Carries column types and values between the database, packed rows and Variants. A packing plan
// says which source column fills which field and by what conversion; ReadRows and AppendRows
// follow it for each row, between the writer's Begin and Finish. Both send their cells through
// PackValue, which stores matching kinds directly and leaves the others to PackConverted. PackCell
// uses the same path for a single value, so computed and stored values convert alike.
TFieldType FieldTypeOf(const db::ColumnInfo& column, TNumberMapping mapping) {
    switch (column.type) {
        case db::OraType::Number:
            // A negative scale, as in NUMBER(5,-2), also differs from 0 and gives ftFloat.
            if (mapping == TNumberMapping::AllFloat || column.scale != 0) {
                return TFieldType::ftFloat;
            }
            if (column.precision <= 2) {
                return TFieldType::ftShortint;
            }
            if (column.precision <= 4) {
                return TFieldType::ftSmallint;
            }
            // NUMBER(9) is already ftBCD, which is packed as a scaled integer and not as a plain
            // one.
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

// Must not be asked for a Null, which PackValue filters out first. Text and blob bytes pass
// unchanged; numbers and dates are written through rtl::FormatSettings(), so the stored text
// follows those settings.
std::string TextOf(const db::CellView& cell) {
    switch (cell.kind) {
        case db::ValueKind::Integer:
            return rtl::IntToStr(cell.integer);
        case db::ValueKind::Real:
            return rtl::FloatToStr(cell.real, rtl::FormatSettings());
        case db::ValueKind::Date:
            return rtl::DateTimeToStr(cell.real, rtl::FormatSettings());
        default:
            return std::string(cell.bytes);
    }
}

}  // namespace

// Splits Storage::Int three ways: a Boolean, a scaled amount and a plain integer share the same
// 8-byte slot but need different conversions on the way in.
ColumnPacking::Kind PackingKindOf(TFieldType type) {
    using Kind = ColumnPacking::Kind;
    switch (StorageOf(type)) {
        case Storage::Int:
            if (type == TFieldType::ftBoolean) {
                return Kind::Boolean;
            }
            if (type == TFieldType::ftBCD || type == TFieldType::ftCurrency) {
                return Kind::Scaled;
            }
            return Kind::Integer;
        case Storage::Real:
            return Kind::Real;
        case Storage::Text:
            return Kind::Text;
        case Storage::Bytes:
            return Kind::Bytes;
    }
    return Kind::Real;
}

namespace {

// Packs a cell that is not Null and not of its column's own kind (a number into a text field,
// a text into a number field, a number into a Currency field) into slot of a row writer, or of
// anything with the writer's setters (a computed row's cell).
template <class Writer>
void PackConverted(Writer& writer, ColumnPacking::Kind packing, int slot,
                   const db::CellView& cell) {
    const db::ValueKind kind = cell.kind;
    // An integer cell is used as it is and not through RealOf, since a double holds every integer
    // exactly only up to 2^53.
    const bool integer = kind == db::ValueKind::Integer;
    switch (packing) {
        case ColumnPacking::Kind::Integer:
            // nearbyint follows the current rounding mode; in the default one a half goes to the
            // even neighbour, so 2.5 is stored as 2 and 3.5 as 4.
            writer.SetInt(slot, integer ? cell.integer
                                        : static_cast<std::int64_t>(std::nearbyint(RealOf(cell))));
            break;
        case ColumnPacking::Kind::Boolean:
            // Anything but 0 becomes 1, so a 5 in the column is stored as 1.
            writer.SetInt(slot, RealOf(cell) != 0);
            break;
        case ColumnPacking::Kind::Scaled:
            // The slot holds Currency's scaled integer, not the amount, so a plain cell.integer
            // stored here would be read back wrongly.
            writer.SetInt(slot, integer ? rtl::Currency(cell.integer).scaled()
                                        : rtl::Currency(RealOf(cell)).scaled());
            break;
        case ColumnPacking::Kind::Real:
            writer.SetReal(slot, RealOf(cell));  // a date's day number too
            break;
        case ColumnPacking::Kind::Text:
            writer.SetText(slot, TextOf(cell));
            break;
        case ColumnPacking::Kind::Bytes:
            // Bytes that are already there are copied untouched; a number or date is first turned
            // into its text.
            if (kind == db::ValueKind::Blob || kind == db::ValueKind::Text) {
                writer.SetText(slot, cell.bytes);
            } else {
                writer.SetText(slot, TextOf(cell));
            }
            break;
    }
}

// Packs a cell into slot: the cells a column mostly holds (a number into a number field, a text
// into a text field, Null) here, inline in the loop over the rows; the others converted.
template <class Writer>
inline void PackValue(Writer& writer, ColumnPacking::Kind packing, int slot,
                      const db::CellView& cell) {
    const db::ValueKind kind = cell.kind;
    // A matching kind is stored and returns; a break leads on to the Null test and the conversion.
    // Scaled, Boolean and Bytes columns go that way for each cell.
    switch (packing) {
        case ColumnPacking::Kind::Real:
            if (kind == db::ValueKind::Integer) {
                // Beyond 2^53 the integer is rounded to a neighbouring double.
                writer.SetReal(slot, static_cast<double>(cell.integer));
                return;
            }
            if (kind == db::ValueKind::Real || kind == db::ValueKind::Date) {
                writer.SetReal(slot, cell.real);  // a date's day number too
                return;
            }
            break;
        case ColumnPacking::Kind::Integer:
            if (kind == db::ValueKind::Integer) {
                writer.SetInt(slot, cell.integer);
                return;
            }
            break;
        case ColumnPacking::Kind::Text:
            if (kind == db::ValueKind::Text) {
                writer.SetText(slot, cell.bytes);
                return;
            }
            break;
        default:
            break;
    }
    if (kind == db::ValueKind::Null) {
        // For a text this leaves the end offset unwritten; RowWriter fills it in with the next
        // text or in Finish.
        writer.SetNull(slot);
    } else {
        PackConverted(writer, packing, slot, cell);
    }
}

// A packed value caught as the cell it would be in the row.
struct CellCatcher {
    // Refers to the caller's Cell, which must outlive the catcher.
    Cell& cell;
    // Blobs and texts both come through SetText; this decides whether they become db::Bytes or
    // std::string.
    bool bytes;
    // The setters ignore the slot number, as there is just one cell to fill.
    void SetNull(int) { cell = {}; }
    void SetInt(int, std::int64_t value) { cell.emplace<std::int64_t>(value); }
    void SetReal(int, double value) { cell.emplace<double>(value); }
    void SetText(int, std::string_view text) {
        if (bytes) {
            cell = db::Bytes(text.begin(), text.end());
        } else {
            cell = std::string(text);
        }
    }
};

}  // namespace

void PackCell(Cell& into, ColumnPacking::Kind packing, const db::CellView& cell) {
    CellCatcher catcher{into, packing == ColumnPacking::Kind::Bytes};
    PackValue(catcher, packing, 0, cell);
}

// slots gives, by column, the field index it fills, or a negative number for a column that is left
// out. The slot is an index into the RowLayout, not a byte offset. Slots {2, -1, 0} give a plan of
// column 2 into field 0, then column 0 into field 2.
std::vector<ColumnPacking> PackingPlan(const std::vector<int>& slots,
                                       const std::vector<TFieldType>& types) {
    std::vector<ColumnPacking> plan;
    for (std::size_t c = 0; c < slots.size(); ++c) {
        if (slots[c] >= 0) {
            // When two columns claim one field the later wins: slots {0, 1, 0} keep columns 1 and
            // 2. Writing both would make RowWriter throw if the field is a text.
            std::erase_if(plan, [&](const ColumnPacking& p) { return p.slot == slots[c]; });
            plan.push_back({static_cast<int>(c), slots[c], PackingKindOf(types[c])});
        }
    }
    // RowWriter rejects texts that come out of field order, and the statement's columns may be in
    // any order.
    std::sort(plan.begin(), plan.end(),
              [](const ColumnPacking& a, const ColumnPacking& b) { return a.slot < b.slot; });
    return plan;
}

// Expects an executed statement and a store whose layout is already set. Rows are added behind
// those the store holds, and a field that no column feeds stays Null.
void ReadRows(db::Statement& statement, const std::vector<ColumnPacking>& plan,
              RecordStore& store) {
    RowWriter writer(store.layout, store.arena);
    while (statement.next()) {
        writer.Begin();
        for (const ColumnPacking& column : plan) {
            PackValue(writer, column.kind, column.slot, statement.cell(column.column));
        }
        // Finish claims the row's bytes in the arena; without it the next Begin would hand out the
        // same place and overwrite them.
        store.Append(writer.Finish());
    }
}

namespace {

// A number or a date as ToDbValue would make it, seen as a cell without the Value: the client
// datasets of many columns are mostly figures.
bool NumberCell(const Variant& value, TFieldType type, db::CellView& cell) {
    // These cases must agree with ToDbValue's, or a value would be packed differently depending on
    // the path it took.
    switch (type) {
        case TFieldType::ftFloat:
        case TFieldType::ftBCD:
        case TFieldType::ftFMTBcd:
        case TFieldType::ftCurrency:
            cell.kind = db::ValueKind::Real;
            cell.real = value.ToDouble();
            return true;
        case TFieldType::ftDate:
        case TFieldType::ftTime:
        case TFieldType::ftDateTime:
        case TFieldType::ftTimeStamp:
            cell.kind = db::ValueKind::Date;
            cell.real = value.ToDateTime();
            return true;
        default:
            return false;
    }
}

}  // namespace

void AppendRows(const std::vector<std::vector<Variant>>& rows,
                const std::vector<ColumnPacking>& plan, const std::vector<TFieldType>& types,
                RecordStore& store) {
    RowWriter writer(store.layout, store.arena);
    for (const std::vector<Variant>& row : rows) {
        writer.Begin();
        for (const ColumnPacking& column : plan) {
            // at() throws std::out_of_range for a row shorter than the plan needs; the rows
            // appended before it stay in the store.
            const Variant& value = row.at(column.column);
            const TFieldType type = types[column.column];
            db::CellView cell;
            if (!VarIsClear(value) && NumberCell(value, type, cell)) {
                PackValue(writer, column.kind, column.slot, cell);
                continue;
            }
            // The cell is only a view, so the converted value has to live until PackValue has
            // copied its bytes.
            const db::Value converted = ToDbValue(value, type);
            PackValue(writer, column.kind, column.slot, db::cellOfValue(converted));
        }
        store.Append(writer.Finish());
    }
}

// The field's type decides the conversion, whatever the Variant holds; for ftUnknown the Variant's
// own type decides. A string meant for an ftInteger field is thus converted to a number, while
// under ftUnknown it stays text.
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
            // Currency and BCD amounts leave as unscaled doubles; PackConverted scales them when
            // they enter a row.
            return db::Value(value.ToDouble());
        case TFieldType::ftDate:
        case TFieldType::ftTime:
        case TFieldType::ftDateTime:
        case TFieldType::ftTimeStamp:
            return db::Value::date(value.ToDateTime());
        case TFieldType::ftBlob: {
            // The string serves as a plain byte container here, and FromDbValue hands blobs back
            // in the same form.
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
            // Types not named above, the integer ones among them, are read as 64-bit integers.
            return db::Value(value.ToInt64());
    }
}

// Sees only the database kind, not the field's type, so a Boolean that ToDbValue turned into 1
// comes back as a number.
Variant FromDbValue(const db::Value& value) {
    switch (value.kind()) {
        case db::ValueKind::Null:
            return Variant::Null();
        case db::ValueKind::Integer:
            return Variant(value.asInteger());
        case db::ValueKind::Real:
            return Variant(value.asReal());
        case db::ValueKind::Date:
            // Keeps the value a date; the bare day number would turn it into an ordinary double.
            return Variant::FromDate(value.dayNumber());
        case db::ValueKind::Blob:
            return Variant::FromAnsiString(std::string(value.bytes().begin(), value.bytes().end()));
        default:
            return Variant(value.text());
    }
}

}  // namespace data::detail
