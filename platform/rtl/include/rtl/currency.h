// Money as a fixed-point number: a signed 64-bit count of ten-thousandths, so sums and
// comparisons are exact and only multiplication, division and conversions round, each half to
// even at the fourth decimal as the class library does.
//   Currency::FromScaled(12345) is 1,2345     Currency(2) is 2,0000 (scaled 20000)
//   Currency(0.00005) is 0,0001: the double lies a little above the half and is rounded by its
//   exact value, multiplied by 10000 in extended precision as the class library's conversion is.
// Results outside the range (about +/-922 337 203 685 477,5807) throw EOverflow.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include "rtl/exceptions.h"
#include "rtl/format_settings.h"

namespace rtl {

class Currency {
  public:
    static constexpr std::int64_t kScale = 10'000;

    constexpr Currency() = default;

    // Whole units, so that amount * 3 and amount + 1 read naturally.
    template <std::integral T>
    requires(!std::same_as<T, bool>) constexpr Currency(T units) : scaled_(ScaleUnits(units)) {}

    explicit Currency(double value);

    static constexpr Currency FromScaled(std::int64_t scaled) {
        Currency c;
        c.scaled_ = scaled;
        return c;
    }

    constexpr std::int64_t scaled() const { return scaled_; }
    double ToDouble() const { return static_cast<double>(scaled_) / kScale; }

    Currency operator-() const;
    Currency& operator+=(Currency other);
    Currency& operator-=(Currency other);
    Currency& operator*=(Currency other);
    Currency& operator/=(Currency other);  // throws EZeroDivide on zero

    friend Currency operator+(Currency a, Currency b) { return a += b; }
    friend Currency operator-(Currency a, Currency b) { return a -= b; }
    friend Currency operator*(Currency a, Currency b) { return a *= b; }
    friend Currency operator/(Currency a, Currency b) { return a /= b; }
    friend constexpr auto operator<=>(Currency, Currency) = default;

  private:
    template <std::integral T>
    static constexpr std::int64_t ScaleUnits(T units) {
        constexpr std::int64_t kMaxUnits = std::numeric_limits<std::int64_t>::max() / kScale;
        bool fits;
        if constexpr (std::is_signed_v<T>) {
            fits = units >= -kMaxUnits && units <= kMaxUnits;
        } else {
            fits = units <= static_cast<std::uint64_t>(kMaxUnits);
        }
        if (!fits) {
            throw EOverflow("Currency overflow: " + std::to_string(units) + " units");
        }
        return static_cast<std::int64_t>(units) * kScale;
    }

    std::int64_t scaled_ = 0;
};

// Up to four decimals, no trailing zeros, no thousand separators: "1234,5".
std::string CurrToStr(Currency value, const TFormatSettings& settings = FormatSettings());
// The text as StrToFloat reads it, rounded half to even to four decimals, without passing
// through a double.
bool TryStrToCurr(const std::string& text, Currency& out,
                  const TFormatSettings& settings = FormatSettings());
Currency StrToCurr(const std::string& text,
                   const TFormatSettings& settings = FormatSettings());  // throws EConvertError
// FormatFloat's format strings, written from the exact digits.
std::string FormatCurr(const std::string& format, Currency value,
                       const TFormatSettings& settings = FormatSettings());

}  // namespace rtl
