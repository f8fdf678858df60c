// Implicit conversions under the session formats. Text becomes a number through its decimal
// digits, so "0,1" is the double nearest 0.1 and "12345678901234567" stays an exact Integer.
#include "convert.h"

#include <array>

#include "date_format_model.h"
#include "db/error.h"
#include "decimal_value.h"
#include "error_internal.h"
#include "number_arithmetic.h"
#include "rtl/datetime.h"
#include "rtl/exceptions.h"
#include "rtl/unicode.h"
#include "session_clock.h"

namespace db {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Copies a run of digits from text at i into out; returns how many there were.
int takeDigits(std::string_view text, std::size_t& i, std::string& out) {
    // Digits are appended to what out already holds, so a caller can gather the digits on both
    // sides of the decimal char in one string. A count of 0 leaves i and out as they were, and the
    // caller decides whether that is an error.
    int count = 0;
    for (; i < text.size() && isDigit(text[i]); ++i, ++count)
        out += text[i];
    return count;
}

// Zero returns early, so scientificText, which reads the first digit unchecked, is not reached
// with it. Below one the integer digits are empty, which gives ",5" for 0.5.
std::string plainText(const Decimal& d, char decimalChar) {
    if (d.IsZero())
        return "0";
    std::string text = d.IsNegative() ? "-" : "";
    text += d.IntegerDigits();
    const int decimals = d.FractionDigitCount();
    if (decimals > 0)
        text += decimalChar + d.FractionDigits(decimals);
    return text;
}

// Beyond 40 characters the server switches to the exponent form, "1,5E+40".
std::string scientificText(const Decimal& d, char decimalChar) {
    std::string text = d.IsNegative() ? "-" : "";
    text += d.Digits()[0];
    if (d.Digits().size() > 1)
        text += decimalChar + d.Digits().substr(1);
    // The point counts the digits before the decimal char: 1.5E40 has 41 of them, so its exponent
    // is 40.
    const int exponent = d.Point() - 1;
    text += exponent < 0 ? "E-" : "E+";
    const std::string magnitude = std::to_string(exponent < 0 ? -exponent : exponent);
    return text + (magnitude.size() < 2 ? "0" : "") + magnitude;
}

const char* kindName(ValueKind kind) {
    switch (kind) {
        case ValueKind::Date:
            return "DATE";
        case ValueKind::Blob:
            return "BLOB";
        case ValueKind::Text:
            return "CHAR";
        default:
            return "NUMBER";
    }
}

// Text that a VARCHAR2 takes unchanged returns at once; anything else is first turned into text
// under the session formats, then measured and, for a CHAR, padded.
Value fitText(const Value& value, const ColumnType& column, const NlsSettings& nls) {
    if (value.kind() == ValueKind::Text && storesAsIs(value.text(), column))
        return value;
    std::string text = valueToText(value, nls);
    if (!fitsSize(text, column.size)) {
        throw errors::oraError<12899>(column.qualifiedName,
                                      static_cast<long>(rtl::Utf8Length(text)), column.size);
    }
    // The padding counts characters, not bytes: "ação" has 4 characters in 6 bytes, so a CHAR(6)
    // adds two blanks.
    if (column.type == OraType::Char) {
        const auto length = static_cast<long>(rtl::Utf8Length(text));
        if (length < column.size)
            text.append(column.size - length, ' ');
    }
    return Value(std::move(text));
}

// A short decimal within the column's scale needs no rounding, only the check of its
// magnitude: 12.5 into NUMBER(5,2) is 1250 units at scale 1, below 10^(5 - 2 + 1).
bool unitsFitUnrounded(std::int64_t units, int scale, const ColumnType& column) {
    const bool fixedScale = column.precision > 0 || column.scale >= 0;
    // More decimals than the column keeps need rounding, so false sends fitNumber on to its
    // Decimal path. A negative scale lands here even for a whole number.
    if (fixedScale && scale > column.scale)
        return false;
    if (column.precision == 0)
        return true;
    // The number of digits that units may have at its own scale. For 999.9 in NUMBER(5,2) that is
    // 4, and 9999 units stay below the limit of 10000.
    const int digits = column.precision - column.scale + scale;
    // A 64-bit integer is below 10^19, so the test cannot fail here, and the table has no entry
    // for that power, which would overflow.
    if (digits >= 19)
        return true;
    static constexpr auto kPowers = [] {
        std::array<std::int64_t, 19> powers{};
        powers[0] = 1;
        for (std::size_t i = 1; i < powers.size(); ++i)
            powers[i] = powers[i - 1] * 10;
        return powers;
    }();
    // With no digits left only zero passes: NUMBER(2,4) gives 2 - 4 + 0 = -2 for a whole number,
    // so the limit is 1 and a value of 1 is refused.
    const std::int64_t limit = digits > 0 ? kPowers[static_cast<std::size_t>(digits)] : 1;
    if (units <= -limit || units >= limit)
        throw errors::oraError<1438>();
    return true;
}

// Text is parsed first, and dates and blobs are refused. Most of the work is then avoided when the
// number is short enough for ScaledNumber and needs no rounding; otherwise it is rounded and
// checked as a Decimal.
Value fitNumber(const Value& value, const ColumnType& column, const NlsSettings& nls) {
    Value number = value;
    if (value.kind() == ValueKind::Text) {
        number = textToNumber(value.text(), nls);
    } else if (!value.isNumber()) {
        throw errors::oraError<932>("NUMBER", kindName(value.kind()));
    }
    ScaledNumber scaled;
    if (toScaledNumber(number, scaled) && unitsFitUnrounded(scaled.units, scaled.scale, column))
        return scaled.scale == 0 ? Value(scaled.units) : number;
    Decimal d = decimalOf(number);
    // Rounding comes before the magnitude check because it can carry into a new digit: 999.996 in
    // NUMBER(5,2) becomes 1000, whose 4 integer digits exceed the 3 allowed.
    if (column.precision > 0 || column.scale >= 0)
        d.Round(column.scale);
    if (column.precision > 0 && !d.IsZero() && d.Point() > column.precision - column.scale) {
        throw errors::oraError<1438>();
    }
    return valueOf(d);
}

// A number is taken as a day number, its fraction being the time of day: 46374.5 is noon on
// 18/12/2026.
Value fitDate(const Value& value, const NlsSettings& nls, const SessionClock& clock) {
    switch (value.kind()) {
        case ValueKind::Text:
            return Value::date(textToDate(value.text(), nls, clock.statementTime()));
        case ValueKind::Integer:
        case ValueKind::Real:
            return Value::date(checkedDayNumber(value.asReal()));
        case ValueKind::Date:
            return Value::date(checkedDayNumber(value.dayNumber()));
        default:
            throw errors::oraError<932>("DATE", kindName(value.kind()));
    }
}

}  // namespace

// The result is a view into the caller's characters, so it must not outlive them. Text of blanks
// alone comes back empty.
std::string_view trimBlanks(std::string_view text) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Rewrites the text with '.' as the decimal char, whatever the session uses, then parses that
// copy: under a decimal comma "1,5E3" becomes "1.5e3", the number 1500.
Value textToNumber(std::string_view text, const NlsSettings& nls) {
    const std::string_view t = trimBlanks(text);
    std::string plain;
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        plain += t[i++];
    int mantissaDigits = takeDigits(t, i, plain);
    if (i < t.size() && t[i] == nls.decimalChar) {
        plain += '.';
        ++i;
        mantissaDigits += takeDigits(t, i, plain);
    }
    // Digits on one side of the decimal char are enough, so ",5" and "5," pass, while "," alone
    // and empty text do not.
    if (mantissaDigits == 0)
        throw errors::oraError<1722>();
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            plain += t[i++];
        if (takeDigits(t, i, plain) == 0)
            throw errors::oraError<1722>();
    }
    // Anything left over is an error, such as the point in "1.5" when the session's decimal char
    // is a comma.
    if (i != t.size())
        throw errors::oraError<1722>();
    return valueOf(decimalOfText(plain));
}

std::string numberToText(const Value& number, const NlsSettings& nls) {
    // Integers skip the rounding to 15 digits below, so all their digits are kept.
    if (number.kind() == ValueKind::Integer)
        return std::to_string(number.asInteger());
    Decimal d = decimalOf(number);
    // Rounding hides the noise of binary fractions: the sum of the doubles 0.1 and 0.2 prints as
    // ",3".
    d.RoundSignificant(15);
    std::string text = plainText(d, nls.decimalChar);
    // The 40 characters include the sign and the decimal char.
    return text.size() <= 40 ? text : scientificText(d, nls.decimalChar);
}

// Under a date-only session format a time of day in the text is ORA-01830, as on the server.
double textToDate(std::string_view text, const NlsSettings& nls, double now) {
    return DateFormatModel::cached(nls.dateFormat).parse(text, now);
}

std::string dateToText(double dayNumber, const NlsSettings& nls) {
    return DateFormatModel::cached(nls.dateFormat).format(dayNumber);
}

std::string valueToText(const Value& value, const NlsSettings& nls) {
    switch (value.kind()) {
        case ValueKind::Null:
            return "";
        case ValueKind::Text:
            return value.text();
        case ValueKind::Date:
            return dateToText(value.dayNumber(), nls);
        case ValueKind::Blob:
            throw errors::oraError<932>("CHAR", "BLOB");
        default:
            return numberToText(value, nls);
    }
}

// The decoding serves only as a range check and its result is dropped; the time of day stays in
// the returned number.
double checkedDayNumber(double dayNumber) {
    try {
        rtl::DateOf(dayNumber);
    } catch (const rtl::EConvertError&) {
        throw errors::oraError<1841>();
    }
    return dayNumber;
}

// A text of n bytes has at most n characters, so one no longer than the size in bytes is not
// counted.
bool fitsSize(std::string_view text, int size) {
    const auto most = static_cast<std::size_t>(size);
    // The size test comes first, since a negative size would have become a huge unsigned one. The
    // byte count then spares most texts the walk through their characters.
    return size <= 0 || text.size() <= most || rtl::Utf8Length(text) <= most;
}

bool storesAsIs(std::int64_t whole, const ColumnType& column) {
    return column.type == OraType::Number && unitsFitUnrounded(whole, 0, column);
}

bool storesAsIs(std::string_view text, const ColumnType& column) {
    // CHAR is left out because its values may need padding.
    return column.type == OraType::Varchar2 && !text.empty() && fitsSize(text, column.size);
}

Value convertForColumn(const Value& value, const ColumnType& column, const NlsSettings& nls,
                       const SessionClock& clock) {
    // NULL leaves before any conversion, so the fit functions are not asked to handle it.
    if (value.isNull())
        return value;
    switch (column.type) {
        case OraType::Varchar2:
        case OraType::Char:
            return fitText(value, column, nls);
        case OraType::Number:
            return fitNumber(value, column, nls);
        case OraType::Date:
            return fitDate(value, nls, clock);
        default:
            return value;
    }
}

}  // namespace db
