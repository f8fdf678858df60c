// Comparing variants. Numbers compare by value whatever their kinds: an integer against Currency
// exactly, Currency against a double as the double of the Currency (Currency 0,1 equals the
// double 0.1), an integer against a double in extended precision. Strings compare in three
// levels as the user's language sorts them: "a" < "A" < "á" < "b" < "B" < "c".
#include <string_view>
#include <variant>

#include "data/variant.h"
#include "rtl/unicode.h"

namespace data {
namespace {

using Number = std::variant<std::int64_t, rtl::Currency, double>;

template <typename T>
int Sign(T a, T b) {
    return (a > b) - (a < b);
}

// An integer against Currency, without multiplying the integer (which may overflow): compare it
// with the Currency's floor and then look at the fraction.
int CompareWholeWithMoney(std::int64_t whole, rtl::Currency money) {
    std::int64_t units = money.scaled() / rtl::Currency::kScale;
    const std::int64_t remainder = money.scaled() % rtl::Currency::kScale;
    if (remainder < 0) {
        --units;
    }
    if (whole != units) {
        return Sign(whole, units);
    }
    return remainder != 0 ? -1 : 0;
}

struct NumberComparer {
    int operator()(std::int64_t a, std::int64_t b) const { return Sign(a, b); }
    int operator()(rtl::Currency a, rtl::Currency b) const { return Sign(a, b); }
    int operator()(double a, double b) const { return Sign(a, b); }
    int operator()(std::int64_t a, rtl::Currency b) const { return CompareWholeWithMoney(a, b); }
    int operator()(rtl::Currency a, double b) const { return Sign(a.ToDouble(), b); }
    int operator()(std::int64_t a, double b) const {
        return Sign<long double>(static_cast<long double>(a), b);
    }
    // The other orders, by swapping.
    template <typename A, typename B>
    int operator()(A a, B b) const {
        return -(*this)(b, a);
    }
};

Number NumberOf(const Variant& value) {
    switch (value.Type()) {
        case VarType::Currency:
            return value.ToCurrency();
        case VarType::Single:
        case VarType::Double:
        case VarType::Date:
            return value.ToDouble();
        default:
            return value.ToInt64();
    }
}

// A string against another kind becomes that kind: a Boolean, a date or else a number.
Variant ConvertTextLike(const Variant& text, const Variant& like) {
    switch (like.Type()) {
        case VarType::Boolean:
            return Variant(text.ToBoolean());
        case VarType::Date:
            return Variant::FromDate(text.ToDateTime());
        default:
            return Variant(text.ToDouble());
    }
}

// Latin-1 small letters U+00E0..U+00FF without their accents; letters that have no base letter
// (æ, ð, þ) and the sign ÷ stand for themselves.
constexpr std::u32string_view kLatin1Bases =
    U"aaaaaa\u00E6ceeeeiiii\u00F0nooooo\u00F7ouuuuy\u00FEy";
static_assert(kLatin1Bases.size() == 0x20);

char32_t BaseLetter(char32_t small) {
    return small >= 0xE0 && small <= 0xFF ? kLatin1Bases[small - 0xE0] : small;
}

int CollateText(std::string_view a, std::string_view b) {
    const std::u32string left = rtl::Utf8Decode(a);
    const std::u32string right = rtl::Utf8Decode(b);
    std::u32string leftSmall, rightSmall, leftBase, rightBase;
    for (const char32_t c : left) {
        leftSmall += rtl::UnicodeLower(c);
        leftBase += BaseLetter(leftSmall.back());
    }
    for (const char32_t c : right) {
        rightSmall += rtl::UnicodeLower(c);
        rightBase += BaseLetter(rightSmall.back());
    }
    if (const int byLetters = leftBase.compare(rightBase); byLetters != 0) {
        return byLetters < 0 ? -1 : 1;
    }
    if (const int byAccents = leftSmall.compare(rightSmall); byAccents != 0) {
        return byAccents < 0 ? -1 : 1;
    }
    // Equal but for case: the small letter at the first difference sorts first.
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (left[i] != right[i]) {
            return left[i] == leftSmall[i] ? -1 : 1;
        }
    }
    return 0;
}

bool IsTextLike(const Variant& value) {
    return value.IsString() || value.IsEmpty();
}

}  // namespace

int Variant::Compare(const Variant& other) const {
    if (IsNull() || other.IsNull()) {
        return Sign(!IsNull(), !other.IsNull());
    }
    if (IsTextLike(*this) && IsTextLike(other)) {
        return CollateText(ToString(), other.ToString());
    }
    if (IsString()) {
        return -other.Compare(*this);
    }
    const Variant& right = other.IsString() ? ConvertTextLike(other, *this) : other;
    return std::visit(NumberComparer{}, NumberOf(*this), NumberOf(right));
}

}  // namespace data
