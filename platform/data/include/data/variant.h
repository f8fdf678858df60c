// Variant: the class library's tagged value (Null, Empty, the integer and floating kinds,
// Currency, date, strings, Boolean) with its conversions, comparisons and text forms under
// the module's format settings. The kind is kept exactly as it was made, because code tests
// it: a Smallint and an Int64 holding 5 are both "5" as text, but only the first is a number
// that the IN-list writer accepts.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <utility>
#include <variant>

#include "rtl/currency.h"
#include "rtl/datetime.h"
#include "rtl/exceptions.h"
#include "rtl/format_settings.h"

namespace data {

enum class VarType {
    Empty,
    Null,
    Smallint,  // 16-bit signed
    Integer,   // 32-bit signed
    Single,
    Double,
    Currency,
    Date,
    OleStr,
    Boolean,
    ShortInt,  // 8-bit signed
    Byte,
    Word,
    LongWord,
    Int64,
    String,   // ANSI string
    UString,  // Unicode string: the kind of every text the module makes
};

// A conversion the value does not allow: "Could not convert variant of type (Null) into
// type (Integer)".
class EVariantError : public rtl::Exception {
  public:
    using rtl::Exception::Exception;
};

class Variant {
  public:
    Variant() = default;  // Empty
    Variant(int v);       // Integer
    Variant(std::int64_t v);
    Variant(double v);
    Variant(rtl::Currency v);
    Variant(bool v);
    Variant(std::string v);  // UString
    Variant(const char* v);

    static Variant Null();
    static Variant FromDate(rtl::TDateTime v);
    static Variant FromSmallint(std::int16_t v);
    static Variant FromShortInt(std::int8_t v);
    static Variant FromByte(std::uint8_t v);
    static Variant FromWord(std::uint16_t v);
    static Variant FromLongWord(std::uint32_t v);
    static Variant FromSingle(float v);
    static Variant FromAnsiString(std::string v);
    static Variant FromOleStr(std::string v);

    VarType Type() const { return type_; }
    bool IsNull() const { return type_ == VarType::Null; }
    bool IsEmpty() const { return type_ == VarType::Empty; }
    bool IsNumeric() const;  // the integer kinds, floating kinds and Currency
    bool IsOrdinal() const;  // the integer kinds and Boolean
    bool IsString() const;   // String, UString, OleStr

    // Conversions as the class library makes them; text converts with the format settings
    // (decimal comma, "dd/mm/yyyy"). Empty is "" as text, 0 as a number and False; Null is ""
    // as text and raises in every other conversion. A Boolean counts as -1 (True) or 0. Floating
    // kinds, Currency and dates become integers rounded half to even (2,5 -> 2, 3,5 -> 4), text
    // as an integer or else as a number rounded so; a value outside the target's range raises.
    // Text becomes a Boolean from "True"/"False" in any case or from a number (non-zero: True).
    std::string ToString(const rtl::TFormatSettings& fs = rtl::FormatSettings()) const;
    std::int64_t ToInt64(const rtl::TFormatSettings& fs = rtl::FormatSettings()) const;
    int ToInteger(const rtl::TFormatSettings& fs = rtl::FormatSettings()) const;
    double ToDouble(const rtl::TFormatSettings& fs = rtl::FormatSettings()) const;
    rtl::Currency ToCurrency(const rtl::TFormatSettings& fs = rtl::FormatSettings()) const;
    rtl::TDateTime ToDateTime(const rtl::TFormatSettings& fs = rtl::FormatSettings()) const;
    bool ToBoolean(const rtl::TFormatSettings& fs = rtl::FormatSettings()) const;

    // The class library's comparison, < 0, 0 or > 0: numbers numerically, strings as strings
    // (case-sensitive), a string against another kind by converting the string to a number, a
    // date or a Boolean (raising when it does not convert: "a" against 5); Null equals only Null
    // and sorts before every other value; Empty equals Empty and an empty string, and is 0
    // against numbers. Strings sort as the user's language does, not by byte: letters first
    // without accents and case, then accents, then case with the small letter first, so
    // "a" < "A" < "á" < "B".
    int Compare(const Variant& other) const;
    bool operator==(const Variant& other) const { return Compare(other) == 0; }
    bool operator!=(const Variant& other) const { return !(*this == other); }
    bool operator<(const Variant& other) const { return Compare(other) < 0; }

  private:
    // The same value as another kind, for the From* factories.
    Variant Retyped(VarType type) && {
        type_ = type;
        return std::move(*this);
    }
    [[noreturn]] void ThrowCannotConvert(VarType target) const;
    // ToInteger and ToInt64; target names the kind in the error messages.
    std::int64_t ToWholeNumber(VarType target, std::int64_t min, std::int64_t max,
                               const rtl::TFormatSettings& fs) const;

    VarType type_ = VarType::Empty;
    std::variant<std::monostate, std::int64_t, double, rtl::Currency, bool, std::string> data_;
};

std::string VarTypeName(VarType type);  // "Null", "Integer", "UString", ...
inline bool VarIsNull(const Variant& v) {
    return v.IsNull();
}
inline bool VarIsEmpty(const Variant& v) {
    return v.IsEmpty();
}
// Null or Empty.
inline bool VarIsClear(const Variant& v) {
    return v.IsNull() || v.IsEmpty();
}
// Null and Empty become "".
inline std::string VarToStr(const Variant& v) {
    return v.ToString();
}

// For test messages: the kind and the text, as Integer(5), UString("abc") or Null.
std::ostream& operator<<(std::ostream& out, const Variant& value);

}  // namespace data
