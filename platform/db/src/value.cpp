// Typed access to values. Text read as a number uses the default session formats, so the
// text "1,5" is 1.5 as a Real; a Real read as an integer rounds half away from zero, as a
// PL/SQL INTEGER variable takes it (2.5 is 3).
#include "db/value.h"

#include <cmath>

#include "convert.h"
#include "db/error.h"
#include "error_internal.h"

namespace db {
namespace {

// Gives typed access to the variant inside a Value and converts between values and cells. The
// number accessors convert: text is parsed and a date yields its day number, while NULL and BLOB
// raise an error. The accessors for text, dates and bytes accept their own kind alone. Each
// mismatch ends in wrongKind, which builds its message from the wording chosen here. Cells are
// copied into values that own their data, but a cell made from a value only points into it.
const char* describe(ValueKind kind) {
    switch (kind) {
        case ValueKind::Null:
            return "NULL value";
        case ValueKind::Integer:
        case ValueKind::Real:
            return "number value";
        case ValueKind::Text:
            return "character value";
        case ValueKind::Date:
            return "date value";
        default:
            return "BLOB value";
    }
}

// Being noreturn, it lets the accessors end in this call without a return value. Asking NULL for a
// number gives ORA-06502 with ": NULL value where number expected".
[[noreturn]] void wrongKind(ValueKind kind, const char* wanted) {
    throw errors::oraError<6502>(": " + std::string(describe(kind)) + " where " + wanted +
                                 " expected");
}

}  // namespace

// An empty string leaves the value NULL, as Oracle treats '' as NULL, so a Text value built here
// has at least one character.
Value::Value(std::string v) {
    if (!v.empty())
        data_ = std::move(v);
}

// The box keeps a day number distinct from a Real, which is a double as well.
Value Value::date(double dayNumber) {
    Value v;
    v.data_ = DateBox{dayNumber};
    return v;
}

// Unlike empty text, an empty byte string stays a BLOB and does not become NULL.
Value Value::blob(Bytes bytes) {
    Value v;
    v.data_ = std::move(bytes);
    return v;
}

std::int64_t Value::asInteger() const {
    switch (kind()) {
        case ValueKind::Integer:
            return std::get<std::int64_t>(data_);
        case ValueKind::Text:
            // The parsed number goes through this method again, so the text "1,5" becomes 1.5 and
            // then 2.
            return textToNumber(text(), NlsSettings{}).asInteger();
        case ValueKind::Real:
        case ValueKind::Date: {
            const double rounded = std::round(asReal());
            // Written as a negated "less than" so that NaN, for which every comparison is false,
            // is refused too. The bound lies just under the largest 64-bit integer, about 9.22e18,
            // so the cast below cannot overflow.
            if (!(std::fabs(rounded) < 9.2e18))
                throw errors::oraError<1426>();
            return static_cast<std::int64_t>(rounded);
        }
        default:
            wrongKind(kind(), "number");
    }
}

double Value::asReal() const {
    switch (kind()) {
        case ValueKind::Integer:
            // Integers beyond 2^53 may lose their last digits in a double.
            return static_cast<double>(std::get<std::int64_t>(data_));
        case ValueKind::Real:
            return std::get<double>(data_);
        case ValueKind::Date:
            return std::get<DateBox>(data_).days;
        case ValueKind::Text:
            return textToNumber(text(), NlsSettings{}).asReal();
        default:
            wrongKind(kind(), "number");
    }
}

// Numbers and dates are not turned into text here. The reference points into this value and is
// good only while the value lives unchanged.
const std::string& Value::text() const {
    if (kind() != ValueKind::Text)
        wrongKind(kind(), "character string");
    return std::get<std::string>(data_);
}

// Stricter than asReal(), which would also take a plain number or text.
double Value::dayNumber() const {
    if (kind() != ValueKind::Date)
        wrongKind(kind(), "date");
    return std::get<DateBox>(data_).days;
}

const Bytes& Value::bytes() const {
    if (kind() != ValueKind::Blob)
        wrongKind(kind(), "BLOB");
    return std::get<Bytes>(data_);
}

Value valueOfCell(const CellView& cell) {
    switch (cell.kind) {
        case ValueKind::Null:
            return Value();
        case ValueKind::Integer:
            return Value(cell.integer);
        case ValueKind::Real:
            return Value(cell.real);
        case ValueKind::Date:
            return Value::date(cell.real);
        case ValueKind::Text:
            // A Text cell of no length comes out as NULL, through the string constructor.
            return Value(std::string(cell.bytes));
        case ValueKind::Blob:
            break;
    }
    const auto* p = reinterpret_cast<const std::uint8_t*>(cell.bytes.data());
    return Value::blob(Bytes(p, p + cell.bytes.size()));
}

// The cell's bytes for Text and BLOB point into the value, which must outlive the cell and stay
// unchanged. Each get_if is dereferenced unchecked because kind() has already told which
// alternative is held.
CellView cellOfValue(const Value& value) {
    CellView cell;
    cell.kind = value.kind();
    switch (cell.kind) {
        case ValueKind::Integer:
            cell.integer = *std::get_if<std::int64_t>(&value.data_);
            break;
        case ValueKind::Real:
            cell.real = *std::get_if<double>(&value.data_);
            break;
        case ValueKind::Date:
            cell.real = std::get_if<Value::DateBox>(&value.data_)->days;
            break;
        case ValueKind::Text:
            cell.bytes = *std::get_if<std::string>(&value.data_);
            break;
        case ValueKind::Blob: {
            const Bytes& bytes = *std::get_if<Bytes>(&value.data_);
            cell.bytes = {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
            break;
        }
        case ValueKind::Null:
            break;
    }
    return cell;
}

}  // namespace db
