// Making variants, their kind tests and their text form. Every integer kind is held as a 64-bit
// integer and Single, Double and Date as a double; the kind alone says how the value converts,
// so FromByte(5) and Variant(std::int64_t{5}) hold the same number but are different kinds.
#include "data/variant.h"

#include <array>
#include <ostream>

#include "rtl/currency.h"
#include "rtl/date_format.h"
#include "rtl/number_format.h"

namespace data {
namespace {

constexpr std::array<const char*, 17> kTypeNames = {
    "Empty",    "Null",     "Smallint", "Integer", "Single",   "Double",
    "Currency", "Date",     "OleStr",   "Boolean", "ShortInt", "Byte",
    "Word",     "LongWord", "Int64",    "String",  "UString"};
static_assert(kTypeNames.size() == static_cast<std::size_t>(VarType::UString) + 1);

}  // namespace

Variant::Variant(int v) : type_(VarType::Integer), data_(std::int64_t{v}) {}
Variant::Variant(std::int64_t v) : type_(VarType::Int64), data_(v) {}
Variant::Variant(double v) : type_(VarType::Double), data_(v) {}
Variant::Variant(rtl::Currency v) : type_(VarType::Currency), data_(v) {}
Variant::Variant(bool v) : type_(VarType::Boolean), data_(v) {}
Variant::Variant(std::string v) : type_(VarType::UString), data_(std::move(v)) {}
Variant::Variant(const char* v) : Variant(std::string(v)) {}

Variant Variant::Null() {
    return Variant().Retyped(VarType::Null);
}

Variant Variant::FromDate(rtl::TDateTime v) {
    return Variant(v).Retyped(VarType::Date);
}

Variant Variant::FromSmallint(std::int16_t v) {
    return Variant(std::int64_t{v}).Retyped(VarType::Smallint);
}

Variant Variant::FromShortInt(std::int8_t v) {
    return Variant(std::int64_t{v}).Retyped(VarType::ShortInt);
}

Variant Variant::FromByte(std::uint8_t v) {
    return Variant(std::int64_t{v}).Retyped(VarType::Byte);
}

Variant Variant::FromWord(std::uint16_t v) {
    return Variant(std::int64_t{v}).Retyped(VarType::Word);
}

Variant Variant::FromLongWord(std::uint32_t v) {
    return Variant(std::int64_t{v}).Retyped(VarType::LongWord);
}

Variant Variant::FromSingle(float v) {
    return Variant(static_cast<double>(v)).Retyped(VarType::Single);
}

Variant Variant::FromAnsiString(std::string v) {
    return Variant(std::move(v)).Retyped(VarType::String);
}

Variant Variant::FromOleStr(std::string v) {
    return Variant(std::move(v)).Retyped(VarType::OleStr);
}

bool Variant::IsNumeric() const {
    const bool isFloating =
        type_ == VarType::Single || type_ == VarType::Double || type_ == VarType::Currency;
    return isFloating || (IsOrdinal() && type_ != VarType::Boolean);
}

bool Variant::IsOrdinal() const {
    switch (type_) {
        case VarType::Smallint:
        case VarType::Integer:
        case VarType::Boolean:
        case VarType::ShortInt:
        case VarType::Byte:
        case VarType::Word:
        case VarType::LongWord:
        case VarType::Int64:
            return true;
        default:
            return false;
    }
}

bool Variant::IsString() const {
    return type_ == VarType::String || type_ == VarType::UString || type_ == VarType::OleStr;
}

std::string Variant::ToString(const rtl::TFormatSettings& fs) const {
    switch (type_) {
        case VarType::Empty:
        case VarType::Null:
            return "";
        case VarType::Boolean:
            return std::get<bool>(data_) ? "True" : "False";
        case VarType::Single:
        case VarType::Double:
            return rtl::FloatToStr(std::get<double>(data_), fs);
        case VarType::Date:
            return rtl::DateTimeToStr(std::get<double>(data_), fs);
        case VarType::Currency:
            return rtl::CurrToStr(std::get<rtl::Currency>(data_), fs);
        case VarType::OleStr:
        case VarType::String:
        case VarType::UString:
            return std::get<std::string>(data_);
        default:
            return rtl::IntToStr(std::get<std::int64_t>(data_));
    }
}

std::string VarTypeName(VarType type) {
    return kTypeNames.at(static_cast<std::size_t>(type));
}

std::ostream& operator<<(std::ostream& out, const Variant& value) {
    out << VarTypeName(value.Type());
    if (value.IsString()) {
        return out << "(\"" << value.ToString() << "\")";
    }
    if (!VarIsClear(value)) {
        out << '(' << value.ToString() << ')';
    }
    return out;
}

}  // namespace data
