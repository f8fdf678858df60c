// The conversions of a variant to each plain type. A number that does not fit its target raises
// rather than wrapping (ToInteger of the Int64 5000000000 raises), and values round half to even
// on the way to an integer, as the class library's Round does: 2,5 -> 2, -2,5 -> -2, 3,5 -> 4.
#include <cmath>
#include <cstdlib>
#include <limits>

#include "data/variant.h"
#include "rtl/date_format.h"
#include "rtl/number_format.h"
#include "rtl/strings.h"

namespace data {
namespace {

[[noreturn]] void ThrowOutOfRange(const std::string& text, VarType from, VarType target) {
    throw EVariantError("Invalid variant operation: " + text + " (" + VarTypeName(from) +
                        ") is out of the range of type (" + VarTypeName(target) + ")");
}

double RoundHalfEven(double value) {
    const double whole = std::floor(value);
    const double fraction = value - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0)) {
        return whole + 1;
    }
    return whole;
}

std::int64_t RoundHalfEven(rtl::Currency value) {
    const std::int64_t scale = rtl::Currency::kScale;
    std::int64_t units = value.scaled() / scale;
    const std::int64_t twiceRemainder = std::abs(value.scaled() % scale) * 2;
    if (twiceRemainder > scale || (twiceRemainder == scale && units % 2 != 0)) {
        units += value.scaled() < 0 ? -1 : 1;
    }
    return units;
}

// The rounded value when it lies in [min, max]; NaN and infinities never do.
bool TryRoundInto(double value, std::int64_t min, std::int64_t max, std::int64_t& out) {
    const double rounded = RoundHalfEven(value);
    // max + 1 as a double is exact for both 32- and 64-bit limits, where max itself may not be.
    const double end = static_cast<double>(max / 2 + 1) * 2;
    if (!(rounded >= static_cast<double>(min) && rounded < end)) {
        return false;
    }
    out = static_cast<std::int64_t>(rounded);
    return true;
}

}  // namespace

void Variant::ThrowCannotConvert(VarType target) const {
    throw EVariantError("Could not convert variant of type (" + VarTypeName(type_) +
                        ") into type (" + VarTypeName(target) + ")");
}

std::int64_t Variant::ToWholeNumber(VarType target, std::int64_t min, std::int64_t max,
                                    const rtl::TFormatSettings& fs) const {
    std::int64_t value = 0;
    switch (type_) {
        case VarType::Empty:
            return 0;
        case VarType::Null:
            ThrowCannotConvert(target);
        case VarType::Boolean:
            return std::get<bool>(data_) ? -1 : 0;
        case VarType::Single:
        case VarType::Double:
        case VarType::Date:
            if (!TryRoundInto(std::get<double>(data_), min, max, value)) {
                ThrowOutOfRange(ToString(fs), type_, target);
            }
            return value;
        case VarType::Currency:
            value = RoundHalfEven(std::get<rtl::Currency>(data_));
            break;
        case VarType::OleStr:
        case VarType::String:
        case VarType::UString: {
            const std::string& text = std::get<std::string>(data_);
            double number = 0;
            if (rtl::TryStrToInt64(text, value)) {
                break;
            }
            if (!rtl::TryStrToFloat(text, number, fs)) {
                ThrowCannotConvert(target);
            }
            if (!TryRoundInto(number, min, max, value)) {
                ThrowOutOfRange(text, type_, target);
            }
            return value;
        }
        default:
            value = std::get<std::int64_t>(data_);
            break;
    }
    if (value < min || value > max) {
        ThrowOutOfRange(ToString(fs), type_, target);
    }
    return value;
}

std::int64_t Variant::ToInt64(const rtl::TFormatSettings& fs) const {
    return ToWholeNumber(VarType::Int64, std::numeric_limits<std::int64_t>::min(),
                         std::numeric_limits<std::int64_t>::max(), fs);
}

int Variant::ToInteger(const rtl::TFormatSettings& fs) const {
    return static_cast<int>(ToWholeNumber(VarType::Integer, std::numeric_limits<int>::min(),
                                          std::numeric_limits<int>::max(), fs));
}

double Variant::ToDouble(const rtl::TFormatSettings& fs) const {
    double value = 0;
    switch (type_) {
        case VarType::Empty:
            return 0;
        case VarType::Null:
            ThrowCannotConvert(VarType::Double);
        case VarType::Boolean:
            return std::get<bool>(data_) ? -1 : 0;
        case VarType::Single:
        case VarType::Double:
        case VarType::Date:
            return std::get<double>(data_);
        case VarType::Currency:
            return std::get<rtl::Currency>(data_).ToDouble();
        case VarType::OleStr:
        case VarType::String:
        case VarType::UString:
            if (!rtl::TryStrToFloat(std::get<std::string>(data_), value, fs)) {
                ThrowCannotConvert(VarType::Double);
            }
            return value;
        default:
            return static_cast<double>(std::get<std::int64_t>(data_));
    }
}

rtl::Currency Variant::ToCurrency(const rtl::TFormatSettings& fs) const {
    rtl::Currency value;
    switch (type_) {
        case VarType::Currency:
            return std::get<rtl::Currency>(data_);
        case VarType::OleStr:
        case VarType::String:
        case VarType::UString:
            if (!rtl::TryStrToCurr(std::get<std::string>(data_), value, fs)) {
                ThrowCannotConvert(VarType::Currency);
            }
            return value;
        case VarType::Null:
            ThrowCannotConvert(VarType::Currency);
        default:
            break;
    }
    try {
        if (type_ == VarType::Single || type_ == VarType::Double || type_ == VarType::Date) {
            return rtl::Currency(std::get<double>(data_));
        }
        return rtl::Currency(ToInt64(fs));
    } catch (const rtl::EOverflow&) {
        ThrowOutOfRange(ToString(fs), type_, VarType::Currency);
    }
}

rtl::TDateTime Variant::ToDateTime(const rtl::TFormatSettings& fs) const {
    rtl::TDateTime value = 0;
    switch (type_) {
        case VarType::Null:
            ThrowCannotConvert(VarType::Date);
        case VarType::OleStr:
        case VarType::String:
        case VarType::UString:
            if (!rtl::TryStrToDateTime(std::get<std::string>(data_), value, fs)) {
                ThrowCannotConvert(VarType::Date);
            }
            return value;
        default:
            return ToDouble(fs);
    }
}

bool Variant::ToBoolean(const rtl::TFormatSettings& fs) const {
    switch (type_) {
        case VarType::Null:
            ThrowCannotConvert(VarType::Boolean);
        case VarType::Boolean:
            return std::get<bool>(data_);
        case VarType::Currency:
            return std::get<rtl::Currency>(data_).scaled() != 0;
        case VarType::OleStr:
        case VarType::String:
        case VarType::UString: {
            const std::string& text = std::get<std::string>(data_);
            double number = 0;
            if (rtl::SameText(text, "True")) {
                return true;
            }
            if (rtl::SameText(text, "False")) {
                return false;
            }
            if (!rtl::TryStrToFloat(text, number, fs)) {
                ThrowCannotConvert(VarType::Boolean);
            }
            return number != 0;
        }
        default:
            return ToDouble(fs) != 0;
    }
}

}  // namespace data
