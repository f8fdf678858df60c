// A value as it crosses the database boundary: bound into a statement, read from a row,
// passed to a stored routine. Dates are day numbers (days since 1899-12-30, the time of day
// as a fraction: 2026-12-18 12:00 is 46374.5), kept apart from plain numbers so that a
// routine or the console knows to show them as dates.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "db/export.h"

namespace db {

enum class ValueKind { Null, Integer, Real, Text, Date, Blob };

using Bytes = std::vector<std::uint8_t>;

class ZV_DB_API Value {
  public:
    Value() = default;
    Value(std::int64_t v) : data_(v) {}
    Value(int v) : data_(static_cast<std::int64_t>(v)) {}
    Value(double v) : data_(v) {}
    // Oracle has no empty text: "" is NULL.
    Value(std::string v);
    Value(const char* v) : Value(std::string(v)) {}
    static Value date(double dayNumber);
    static Value blob(Bytes bytes);

    // The alternatives of data_ are in the order of ValueKind.
    ValueKind kind() const { return static_cast<ValueKind>(data_.index()); }
    bool isNull() const { return kind() == ValueKind::Null; }
    bool isNumber() const { return kind() == ValueKind::Integer || kind() == ValueKind::Real; }

    // Typed access; each throws db::OraError when the value is of another kind and does
    // not convert (text to number uses the default session formats).
    std::int64_t asInteger() const;
    double asReal() const;            // numbers and dates
    const std::string& text() const;  // only for Text
    double dayNumber() const;         // only for Date
    const Bytes& bytes() const;       // only for Blob

    bool operator==(const Value& other) const = default;

    // Reads the alternative straight, as binding each value does.
    friend ZV_DB_API struct CellView cellOfValue(const Value& value);

  private:
    struct DateBox {
        double days;
        bool operator==(const DateBox&) const = default;
    };
    std::variant<std::monostate, std::int64_t, double, std::string, DateBox, Bytes> data_;
    static_assert(std::variant_size_v<decltype(data_)> ==
                      static_cast<std::size_t>(ValueKind::Blob) + 1,
                  "data_ holds one alternative per ValueKind, in its order");
};

// A column of a statement's current row seen where it lies, without the copy a Value makes:
// the kind value() would give and its number or bytes, valid until the statement steps again.
// A NUMBER 7 is {Integer, integer 7}, a DATE {Date, real 46374.5}, text 'ab' {Text, bytes "ab"}.
struct CellView {
    ValueKind kind = ValueKind::Null;
    std::int64_t integer = 0;  // Integer
    double real = 0;           // Real; a Date's day number
    std::string_view bytes;    // Text (UTF-8) or Blob
};
ZV_DB_API Value valueOfCell(const CellView& cell);
// A view of the value, valid while the value lives unchanged.
ZV_DB_API CellView cellOfValue(const Value& value);

}  // namespace db
