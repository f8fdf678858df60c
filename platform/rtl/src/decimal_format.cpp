// FormatFloat's format strings over a decimal digit string. A section is read twice: once for its
// layout (how many digit places, decimals, thousands, exponent), then again to write it, each
// placeholder taking its digit, so literal text may sit anywhere between the placeholders:
//   "#,##0.00"  1234.5    ->  "1.234,50"       "Total:,0"   1234567  ->  "Total:1.234.567"
//   "0.00%"     12.345    ->  "12,35%"         ";(0.00);"   -3.5     ->  "(3,50)"
#include "decimal_format.h"

#include <algorithm>
#include <string>
#include <vector>

#include "quoted.h"

namespace rtl::decimal_format {
namespace {

constexpr int kMaxFixedIntegerDigits = 18;  // beyond this the general format takes over
// Caps the zeros read as exponent padding; a longer exponent is still written in full.
constexpr int kMaxExponentDigits = 4;

// The letter alone is literal text; only a sign right after it makes an exponent.
bool IsExponentAt(std::string_view text, std::size_t at) {
    return (text[at] == 'E' || text[at] == 'e') && at + 1 < text.size() &&
           (text[at + 1] == '+' || text[at + 1] == '-');
}

// Positive; negative; zero. Anything after a third ';' is ignored.
std::vector<std::string_view> SplitSections(std::string_view format) {
    // The views point into format, which must outlive them. At least one section comes back, even
    // for an empty format, so the first can be read unchecked.
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    for (std::size_t i = 0; i < format.size();) {
        // A ';' inside quotes is text and does not split.
        if (IsQuote(format[i])) {
            i = ReadQuoted(format, i).next;
        } else if (format[i] == ';') {
            sections.push_back(format.substr(start, i - start));
            if (sections.size() == 3) {
                return sections;
            }
            start = ++i;
        } else {
            ++i;
        }
    }
    sections.push_back(format.substr(start));
    return sections;
}

struct Layout {
    int integerPlaces = 0;  // '0' and '#' before the decimal point
    // Places from the first '0' on, whatever follows it: "#,##0" needs one digit and "0##" needs
    // three.
    int minIntegerDigits = 0;
    int maxDecimals = 0;
    // Decimals up to the last '0': "0.0#0#" has at most four and at least three.
    int minDecimals = 0;
    bool thousands = false;
    bool scientific = false;
    bool anyPlaceholder = false;
};

// Collects the counts that Digits and SectionWriter need before the first character is written. It
// must skip quotes and stop at the exponent as SectionWriter::Write does, or the counts would not
// match the placeholders written.
Layout ReadLayout(std::string_view section) {
    Layout layout;
    bool beforePoint = true;
    int firstZero = -1;
    for (std::size_t i = 0; i < section.size();) {
        const char c = section[i];
        if (IsQuote(c)) {
            i = ReadQuoted(section, i).next;
            continue;
        }
        if (IsExponentAt(section, i)) {
            layout.scientific = true;
            break;
        }
        if (c == '0' || c == '#') {
            layout.anyPlaceholder = true;
            if (beforePoint) {
                if (c == '0' && firstZero < 0) {
                    firstZero = layout.integerPlaces;
                }
                ++layout.integerPlaces;
            } else {
                ++layout.maxDecimals;
                if (c == '0') {
                    layout.minDecimals = layout.maxDecimals;
                }
            }
        } else if (c == '.') {
            beforePoint = false;
        } else if (c == ',') {
            // A comma switches grouping on for the whole section wherever it stands before the
            // exponent; its position does not matter.
            layout.thousands = true;
        }
        ++i;
    }
    layout.minIntegerDigits = firstZero < 0 ? 0 : layout.integerPlaces - firstZero;
    return layout;
}

// The digits a section shows, already rounded.
struct Shown {
    std::string integer;
    std::string decimals;
    int exponent = 0;
};

// Only the scientific branch rounds. For fixed notation the caller must have rounded already,
// because FractionDigits merely cuts.
Shown Digits(Decimal number, const Layout& layout) {
    Shown shown;
    if (layout.scientific && !number.IsZero()) {
        // Rounding comes before the exponent is taken, since a carry can raise it: with
        // "0.00E+00", 9.999 becomes 10 and shows 1.00 with exponent 1, while 12345 shows 1.23 with
        // exponent 4. At least one digit is kept even without placeholders.
        number.RoundSignificant(std::max(1, layout.integerPlaces + layout.maxDecimals));
        shown.exponent = number.Point() - layout.integerPlaces;
        number.Shift(-shown.exponent);
    }
    shown.integer = number.IntegerDigits();
    // 5 under "000" becomes "005". Without a '0' place, the integer part of 0.5 stays empty.
    if (static_cast<int>(shown.integer.size()) < layout.minIntegerDigits) {
        shown.integer.insert(0, layout.minIntegerDigits - shown.integer.size(), '0');
    }
    shown.decimals = number.FractionDigits(layout.maxDecimals);
    // Optional decimals lose their trailing zeros: 1.50 under "0.0#" keeps "5".
    while (static_cast<int>(shown.decimals.size()) > layout.minDecimals &&
           shown.decimals.back() == '0') {
        shown.decimals.pop_back();
    }
    return shown;
}

class SectionWriter {
  public:
    SectionWriter(const Layout& layout, const Shown& shown, const TFormatSettings& settings)
        : layout_(layout), shown_(shown), settings_(settings) {}

    // Good for one call, as the result is moved out of the writer.
    std::string Write(std::string_view section) {
        // Digits beyond the placeholders, all written at the first one: 12345 under "00-00" has an
        // excess of 1 and gives "123-45". When negative, the first placeholders fall before the
        // number and write nothing.
        const int excess = static_cast<int>(shown_.integer.size()) - layout_.integerPlaces;
        bool beforePoint = true;
        int integerPlace = 0;
        std::size_t decimalPlace = 0;
        for (std::size_t i = 0; i < section.size();) {
            const char c = section[i];
            if (IsQuote(c)) {
                const QuotedText quoted = ReadQuoted(section, i);
                out_ += quoted.text;
                i = quoted.next;
                continue;
            }
            if (IsExponentAt(section, i)) {
                i = WriteExponent(section, i);
                out_.append(section.substr(i));
                break;
            }
            if ((c == '0' || c == '#') && beforePoint) {
                if (integerPlace == 0) {
                    IntegerDigits(0, excess);
                }
                IntegerDigits(excess + integerPlace, excess + integerPlace + 1);
                ++integerPlace;
            } else if (c == '0' || c == '#') {
                // Decimals trimmed by Digits leave their placeholders without output.
                if (decimalPlace < shown_.decimals.size()) {
                    out_ += shown_.decimals[decimalPlace++];
                }
            } else if (c == '.') {
                // With no place before the point, the integer digits have nowhere else to go: 12.5
                // under ".00" still writes its 12 here.
                if (beforePoint && layout_.integerPlaces == 0) {
                    IntegerDigits(0, static_cast<int>(shown_.integer.size()));
                }
                // The separator appears only if a decimal follows, so 5 under "0.##" is just "5".
                if (beforePoint && !shown_.decimals.empty()) {
                    out_ += settings_.DecimalSeparator;
                }
                beforePoint = false;
            } else if (c != ',') {
                out_ += c;
            }
            ++i;
        }
        return std::move(out_);
    }

  private:
    // Integer digits [from, to), with thousand separators where a group of three ends.
    void IntegerDigits(int from, int to) {
        // Grouping counts the digits still to the right, not the position in the format, so
        // literals do not disturb it and padded zeros are grouped too: 5 under "0,000" gives 0, a
        // separator, then 005.
        const int size = static_cast<int>(shown_.integer.size());
        for (int i = std::max(0, from); i < std::min(size, to); ++i) {
            out_ += shown_.integer[i];
            const int after = size - 1 - i;
            if (layout_.thousands && !layout_.scientific && after > 0 && after % 3 == 0) {
                out_ += settings_.ThousandSeparator;
            }
        }
    }

    // "E+00": the letter as written, a sign ('+' always, '-' only when negative), and the
    // exponent padded to the zeros that follow. Returns the index after the zeros.
    std::size_t WriteExponent(std::string_view section, std::size_t at) {
        out_ += section[at];
        const int exponent = shown_.exponent;
        if (exponent < 0) {
            out_ += '-';
        } else if (section[at + 1] == '+') {
            out_ += '+';
        }
        std::size_t i = at + 2;
        int zeros = 0;
        // Zeros past the cap are left to the caller, which copies the rest of the section.
        while (i < section.size() && section[i] == '0' && zeros < kMaxExponentDigits) {
            ++zeros;
            ++i;
        }
        const std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
        out_.append(std::max(0, zeros - static_cast<int>(digits.size())), '0');
        out_ += digits;
        return i;
    }

    // The writer keeps references, so the layout, digits and settings must live until Write
    // returns.
    const Layout& layout_;
    const Shown& shown_;
    const TFormatSettings& settings_;
    std::string out_;
};

bool RoundsToZero(const Decimal& number, const Layout& layout) {
    // Scientific notation keeps significant digits, so a nonzero number never shows as zero there.
    // In fixed notation 0.004 under "0.00" does.
    if (number.IsZero() || layout.scientific) {
        return number.IsZero();
    }
    return number.Rounded(layout.maxDecimals).IsZero();
}

}  // namespace

std::string WriteGeneral(Decimal number, int precision, const TFormatSettings& settings) {
    // Rounding first lets a carry choose the notation: 999.6 with precision 3 becomes 1000, whose
    // four integer digits exceed the precision, and is written "1E3".
    number.RoundSignificant(precision);
    if (number.IsZero()) {
        return "0";
    }
    std::string out = number.IsNegative() ? "-" : "";
    const std::string& d = number.Digits();
    const int size = static_cast<int>(d.size());
    const int point = number.Point();
    // A point of -4 is 0.00001, the smallest size written in full; 0.000001 has point -5 and
    // becomes "1E-6".
    if (point > precision || point < -4) {
        out += d[0];
        if (size > 1) {
            out += settings.DecimalSeparator;
            out.append(d, 1);
        }
        out += 'E';
        // The digits are held as 0.d x 10^point but written with one digit before the separator,
        // hence one less.
        out += std::to_string(point - 1);
    } else if (point <= 0) {
        out += '0';
        out += settings.DecimalSeparator;
        out.append(-point, '0');
        out += d;
    } else {
        out.append(d, 0, std::min(size, point));
        out.append(std::max(0, point - size), '0');
        if (size > point) {
            out += settings.DecimalSeparator;
            out.append(d, point);
        }
    }
    return out;
}

std::string Format(std::string_view format, const Decimal& number, int generalPrecision,
                   const TFormatSettings& settings) {
    const std::vector<std::string_view> sections = SplitSections(format);
    if (sections[0].empty()) {
        return WriteGeneral(number, generalPrecision, settings);
    }
    // A missing section and an empty one count the same, and the choice falls back to the first.
    const auto has = [&](std::size_t index) {
        return sections.size() > index && !sections[index].empty();
    };
    const bool negative = number.IsNegative();
    std::size_t chosen = negative && has(1) ? 1 : 0;
    Layout layout = ReadLayout(sections[chosen]);
    // Zero is judged by what the chosen section would show, so 0.004 under two decimals takes the
    // zero section if there is one. The layout is then read again, as that section has its own
    // places.
    const bool zero = RoundsToZero(number, layout);
    if (zero && has(2)) {
        chosen = 2;
        layout = ReadLayout(sections[chosen]);
    }
    // The sections get the number without its sign; a minus is added only at the end.
    Decimal magnitude = zero ? Decimal() : negative ? -number : number;
    if (!layout.scientific) {
        magnitude.Round(layout.maxDecimals);
    }
    // Checked after rounding, which can add an integer digit: eighteen nines and .9 under "0"
    // become 10^18, with nineteen. The general form then gets the original number, signed and not
    // rounded.
    if (!layout.scientific && magnitude.Point() > kMaxFixedIntegerDigits) {
        return WriteGeneral(number, generalPrecision, settings);
    }
    // The digits are a temporary that lives to the end of this statement, long enough for the
    // writer's reference to it.
    const std::string text =
        SectionWriter(layout, Digits(magnitude, layout), settings).Write(sections[chosen]);
    // A negative section supplies its own sign, such as parentheses, so the minus is added only
    // when the first section was used, and not to a number shown as zero.
    return negative && chosen == 0 && !zero ? "-" + text : text;
}

}  // namespace rtl::decimal_format
