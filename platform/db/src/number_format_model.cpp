// Writing and reading numbers by format model. Numbers are rounded as decimals (half away from
// zero), so TO_CHAR(2.675, '9D99') is " 2,68". Leading places print blanks until the first
// digit or the first 0 place of the model; a zero integer part prints one "0" unless the model
// has decimals: TO_CHAR(0, '999') is "   0", TO_CHAR(0.5, '999D99') is "    ,50".
#include "number_format_model.h"

#include <cstdint>
#include <unordered_map>

#include "convert.h"
#include "db/error.h"
#include "decimal_value.h"
#include "error_internal.h"
#include "rtl/ascii.h"
#include "text_case.h"

namespace db {
namespace {

// A model is parsed once into its digit places and a few flags, and these fields drive both
// writing and reading. cached hands out the parsed model, and format picks the hex, scientific or
// fixed writer; the last two build their text through withSign, which places sign, currency and
// padding. parse goes the other way: it strips sign and currency, rebuilds the number as plain
// text and turns that into a decimal. An integer part too long for the fixed or hex places prints
// as overflow, while text that does not fit raises ORA-01722.
bool isPlace(char c) {
    return c == '9' || c == '0';
}
std::string trimSpaces(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    // Text of blanks alone must stop here: first is npos then, and substr would throw
    // std::out_of_range.
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Pads to two digits, which with E and the sign fill the four columns width counts for EEEE: 4
// gives E+04, -12 gives E-12, while 100 takes a fifth column as E+100.
std::string exponentText(int exponent) {
    const std::string magnitude = std::to_string(exponent < 0 ? -exponent : exponent);
    return std::string(exponent < 0 ? "E-" : "E+") + (magnitude.size() < 2 ? "0" : "") + magnitude;
}

}  // namespace

// Reads one element per turn, and length says how far to advance. afterDecimal and afterMultiplier
// route the places that follow, and ended, set by MI, PR or a trailing S, makes any further
// character an error.
NumberFormatModel::NumberFormatModel(std::string_view model) {
    bool afterDecimal = false, afterMultiplier = false, ended = false;
    // FM must come before this turns true, and S uses it to tell a leading sign from a trailing
    // one. hexDigits_ is asked too because an X empties integer_.
    auto anyPlace = [&] {
        return !integer_.empty() || !fraction_.empty() || decimal_ != 0 || hexDigits_ > 0;
    };
    std::size_t i = 0;
    while (i < model.size()) {
        if (ended)
            throw errors::oraError<1481>();
        const std::string_view rest = model.substr(i);
        const char c = model[i];
        const char u = rtl::ascii::ToUpper(c);
        std::size_t length = 1;
        if (startsWithAsciiIgnoringCase(rest, "FM")) {
            if (anyPlace() || fill_)
                throw errors::oraError<1481>();
            fill_ = true;
            length = 2;
        } else if (startsWithAsciiIgnoringCase(rest, "EEEE")) {
            if (scientific_ || hexDigits_ > 0 || digitPlaces() + fraction_.size() == 0) {
                throw errors::oraError<1481>();
            }
            scientific_ = true;
            length = 4;
        } else if (startsWithAsciiIgnoringCase(rest, "MI") ||
                   startsWithAsciiIgnoringCase(rest, "PR")) {
            if (sign_ != Sign::Blank)
                throw errors::oraError<1481>();
            sign_ = u == 'M' ? Sign::TrailingMinus : Sign::Brackets;
            ended = true;
            length = 2;
        } else if (u == 'S') {
            if (sign_ != Sign::Blank)
                throw errors::oraError<1481>();
            // S999 signs in front and 999S behind; only the trailing S closes the model, as places
            // still have to follow the leading one.
            sign_ = anyPlace() ? Sign::TrailingS : Sign::LeadingS;
            ended = sign_ == Sign::TrailingS;
        } else if (c == '$' || u == 'L') {
            if (!currency_.empty())
                throw errors::oraError<1481>();
            // Only the symbol is kept, not where it stood: withSign prints it right before the
            // digits.
            currency_ = c == '$' ? "$" : "R$";
        } else if (u == 'B') {
            blankZero_ = true;
        } else if (isPlace(c)) {
            if (scientific_ || hexDigits_ > 0)
                throw errors::oraError<1481>();
            if (afterDecimal) {
                fraction_ += c;
            } else {
                // Places after V count as integer places as well: 9V99 has three places and
                // multiplierDigits_ 2, so 1.5 prints as 150.
                integer_.push_back(c);
                if (afterMultiplier)
                    ++multiplierDigits_;
            }
        } else if (u == 'X') {
            // Only 0 places may lead the hex digits: "0XXX" keeps its leading zeros.
            for (char place : integer_) {
                if (place != '0')
                    throw errors::oraError<1481>();
            }
            if (afterDecimal || afterMultiplier)
                throw errors::oraError<1481>();
            hexLeadingZeros_ = hexLeadingZeros_ || !integer_.empty();
            // The first X takes over the 0 places before it: for 0XXX it adds 1 + 1 and the next
            // two add 1 each, giving 4. Clearing integer_ keeps those zeros from being counted
            // again.
            hexDigits_ += static_cast<int>(integer_.size()) + 1;
            integer_.clear();
            // Each X overwrites this, so the case of the last one decides for all digits.
            hexLowerCase_ = c == 'x';
        } else if (u == 'G' || c == ',') {
            if (afterDecimal || integer_.empty() || hexDigits_ > 0) {
                throw errors::oraError<1481>();
            }
            // The mark is stored among the places so that formatFixed meets it in its position.
            integer_.push_back(u == 'G' ? 'G' : ',');
        } else if (u == 'D' || c == '.') {
            if (decimal_ != 0 || afterMultiplier || hexDigits_ > 0) {
                throw errors::oraError<1481>();
            }
            decimal_ = u == 'D' ? 'D' : '.';
            afterDecimal = true;
        } else if (u == 'V') {
            if (afterMultiplier || decimal_ != 0)
                throw errors::oraError<1481>();
            afterMultiplier = true;
        } else {
            throw errors::oraError<1481>();
        }
        i += length;
    }
    const bool hex = hexDigits_ > 0;
    // Checked at the end because a currency, a leading S or B may come before the X places as well
    // as after them. A model without any digit place, such as an empty one, is refused here too.
    if ((!hex && digitPlaces() + fraction_.size() == 0) ||
        (hex && (!currency_.empty() || sign_ != Sign::Blank || blankZero_))) {
        throw errors::oraError<1481>();
    }
}

// Parsing comes before the clear, so a model that throws leaves the cached ones in place. The
// reference points into this thread's map: it survives later inserts, but a miss with 64 models
// kept destroys it, so use it at once and do not store it.
const NumberFormatModel& NumberFormatModel::cached(const std::string& model) {
    thread_local std::unordered_map<std::string, NumberFormatModel> models;
    if (auto it = models.find(model); it != models.end())
        return it->second;
    NumberFormatModel parsed(model);
    if (models.size() >= 64)
        models.clear();
    return models.emplace(model, std::move(parsed)).first->second;
}

// Group marks hold no digit, so this count, not integer_.size(), limits the integer digits: 9G999
// has 5 entries but 4 places.
int NumberFormatModel::digitPlaces() const {
    int places = 0;
    for (char c : integer_)
        places += isPlace(c) ? 1 : 0;
    return places;
}

// Columns of a result without FM: 9G999D99 takes 1 for the sign, 5 integer entries, 1 decimal char
// and 2 decimals, 9 in all. PR needs a column on each side.
int NumberFormatModel::width() const {
    if (hexDigits_ > 0)
        return hexDigits_ + 1;
    const int signWidth = sign_ == Sign::Brackets ? 2 : 1;
    return signWidth + static_cast<int>(currency_.size() + integer_.size() + fraction_.size()) +
           (decimal_ != 0 ? 1 : 0) + (scientific_ ? 4 : 0);
}

// leading holds only blanks, kept apart from body so that sign and currency sit against the
// digits: -5 in 999 is two blanks and then -5. Where a positive number shows no sign, blanks take
// its columns, and FM trims them at both ends.
std::string NumberFormatModel::withSign(std::string leading, std::string body,
                                        bool negative) const {
    std::string out;
    switch (sign_) {
        case Sign::Blank:
            out = leading + (negative ? "-" : " ") + currency_ + body;
            break;
        case Sign::LeadingS:
            out = leading + (negative ? "-" : "+") + currency_ + body;
            break;
        case Sign::TrailingS:
            out = leading + currency_ + body + (negative ? "-" : "+");
            break;
        case Sign::TrailingMinus:
            out = leading + currency_ + body + (negative ? "-" : " ");
            break;
        case Sign::Brackets:
            out = leading + (negative ? "<" : " ") + currency_ + body + (negative ? ">" : " ");
            break;
    }
    return fill_ ? trimSpaces(out) : out;
}

std::string NumberFormatModel::format(const Value& number, const NlsSettings& nls) const {
    if (hexDigits_ > 0)
        return formatHex(number);
    if (scientific_)
        return formatScientific(number, nls);
    return formatFixed(number, nls);
}

// The shift for V comes before rounding, so the digits it brings in are kept: 1.234 in 9V99
// becomes 123.4, then 123. The digits are counted after rounding, which can add one: 9.96 in 9D9
// becomes 10.0 and overflows.
std::string NumberFormatModel::formatFixed(const Value& number, const NlsSettings& nls) const {
    Decimal d = decimalOf(number);
    d.Shift(multiplierDigits_);
    d.Round(static_cast<int>(fraction_.size()));
    const std::string digits = d.IntegerDigits();
    const int places = digitPlaces();
    if (static_cast<int>(digits.size()) > places)
        return overflow();
    // B looks at the rounded number, so 0.004 in B9D99 prints five blanks.
    if (blankZero_ && d.IsZero())
        return fill_ ? "" : std::string(width(), ' ');

    // Counted among digit places only; without a 0 place it equals places, which no place index
    // reaches.
    int firstZeroPlace = places;
    for (int j = 0; const char c : integer_) {
        if (c == '0') {
            firstZeroPlace = j;
            break;
        }
        j += isPlace(c) ? 1 : 0;
    }
    const bool zeroInteger = digits.empty();
    const bool zeros = !(blankZero_ && zeroInteger);
    // Digits are aligned to the right: 42 in 0999 starts at place 2, so places 0 and 1 print zeros
    // and the digits read 0042.
    const int firstDigitPlace = places - static_cast<int>(digits.size());
    std::string leading, body;
    int place = 0;
    for (const char c : integer_) {
        char out = ' ';
        if (isPlace(c)) {
            const bool lonelyZero = zeroInteger && fraction_.empty() && place == places - 1;
            if (place >= firstDigitPlace) {
                out = digits[place - firstDigitPlace];
            } else if (zeros && (place >= firstZeroPlace || lonelyZero)) {
                out = '0';
            }
            ++place;
        } else if (!body.empty()) {
            // A group mark prints only after a digit; before that it stays a blank, so 12 in 9G999
            // shows no stray separator.
            out = c == 'G' ? nls.groupChar : ',';
        }
        (out == ' ' && body.empty() ? leading : body) += out;
    }
    if (decimal_ != 0) {
        std::string fraction = d.FractionDigits(static_cast<int>(fraction_.size()));
        // Zeros go from the right until a 0 place stops them: 1.5 in FM9D909 has decimals 500 and
        // keeps 50. The decimal char stays even when no decimals are left.
        while (fill_ && !fraction.empty() && fraction_[fraction.size() - 1] == '9' &&
               fraction.back() == '0') {
            fraction.pop_back();
        }
        body += (decimal_ == 'D' ? nls.decimalChar : '.') + fraction;
    }
    return withSign(leading, body, d.IsNegative());
}

std::string NumberFormatModel::formatScientific(const Value& number, const NlsSettings& nls) const {
    Decimal d = decimalOf(number);
    int exponent = 0;
    if (!d.IsZero()) {
        // Rounding comes before the exponent is read because it can carry: 9.996 in 9.99EEEE
        // rounds to 10.0, so the exponent is 1 and the text 1.00E+01. Zero has no leading digit to
        // measure and keeps exponent 0.
        d.RoundSignificant(1 + static_cast<int>(fraction_.size()));
        exponent = d.Point() - 1;
        d.Shift(-exponent);
    }
    std::string body = d.IsZero() ? "0" : d.IntegerDigits();
    if (decimal_ != 0) {
        body += (decimal_ == 'D' ? nls.decimalChar : '.') +
                d.FractionDigits(static_cast<int>(fraction_.size()));
    }
    // The mantissa has one integer digit, so further integer places turn into blanks, two for
    // 999EEEE.
    const int extraPlaces = digitPlaces() > 1 ? digitPlaces() - 1 : 0;
    return withSign(std::string(extraPlaces, ' '), body + exponentText(exponent), d.IsNegative());
}

std::string NumberFormatModel::formatHex(const Value& number) const {
    Decimal d = decimalOf(number);
    d.Round(0);
    const Value integral = valueOf(d);
    // Hex is written for whole numbers from 0 up that valueOf returns as an Integer; anything else
    // prints as '#'.
    if (d.IsNegative() || integral.kind() != ValueKind::Integer)
        return overflow();
    const char* digitChars = hexLowerCase_ ? "0123456789abcdef" : "0123456789ABCDEF";
    auto value = static_cast<std::uint64_t>(integral.asInteger());
    std::string hex;
    // Remainders come lowest digit first, hence the insert at the front: 26 gives A, then 1, so
    // 1A. The body runs once for 0 too, which prints one 0.
    do {
        hex.insert(hex.begin(), digitChars[value % 16]);
        value /= 16;
    } while (value != 0);
    if (static_cast<int>(hex.size()) > hexDigits_)
        return overflow();
    // The check above keeps this unsigned subtraction from wrapping.
    const std::string padded =
        std::string(hexDigits_ - hex.size(), hexLeadingZeros_ ? '0' : ' ') + hex;
    return fill_ ? trimSpaces(padded) : " " + padded;
}

// Shorter text is accepted, and a sign fails as a character that is no hex digit. FF is 15 * 16 +
// 15 = 255.
Value NumberFormatModel::parseHex(std::string_view text) const {
    if (static_cast<int>(text.size()) > hexDigits_)
        throw errors::oraError<1722>();
    std::uint64_t value = 0;
    for (char c : text) {
        const char u = rtl::ascii::ToUpper(c);
        int digit = 0;
        if (u >= '0' && u <= '9') {
            digit = u - '0';
        } else if (u >= 'A' && u <= 'F') {
            digit = u - 'A' + 10;
        } else {
            throw errors::oraError<1722>();
        }
        value = value * 16 + static_cast<std::uint64_t>(digit);
    }
    // Integer values are signed 64-bit, so 8000000000000000, which is 2^63, comes back as a
    // double.
    if (value > static_cast<std::uint64_t>(INT64_MAX))
        return Value(static_cast<double>(value));
    return Value(static_cast<std::int64_t>(value));
}

Value NumberFormatModel::parse(std::string_view text, const NlsSettings& nls) const {
    std::string_view t = trimBlanks(text);
    if (t.empty())
        throw errors::oraError<1722>();
    if (hexDigits_ > 0)
        return parseHex(t);

    // The model decides where a sign is looked for. MI and a trailing S look only at the end, so
    // 5- under 9MI is -5, while -5 keeps its minus and fails in the digit loop. PR text without
    // brackets may still carry a leading sign.
    bool negative = false;
    if (sign_ == Sign::Brackets && t.size() > 1 && t.front() == '<' && t.back() == '>') {
        negative = true;
        t = t.substr(1, t.size() - 2);
    } else if (sign_ == Sign::TrailingMinus || sign_ == Sign::TrailingS) {
        if (t.back() == '-' || (t.back() == '+' && sign_ == Sign::TrailingS)) {
            negative = t.back() == '-';
            t.remove_suffix(1);
        }
    } else if (t.front() == '-' || t.front() == '+') {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    t = trimBlanks(t);
    // The symbol is optional in the text: both 5 and $5 fit $9.
    if (!currency_.empty() && t.starts_with(currency_))
        t.remove_prefix(currency_.size());

    auto isGroup = [&](char c) {
        for (char place : integer_) {
            if ((place == 'G' && c == nls.groupChar) || (place == ',' && c == ','))
                return true;
        }
        return false;
    };
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // plain uses a period and no groups whatever the session's chars: with period groups and a
    // decimal comma, 1.234,5 under 9G999D9 becomes 1234.5.
    std::string plain = negative ? "-" : "";
    int integerDigits = 0, fractionDigits = 0;
    std::size_t i = 0;
    for (; i < t.size(); ++i) {
        if (isDigit(t[i])) {
            plain += t[i];
            ++integerDigits;
        } else if (integerDigits == 0 || !isGroup(t[i])) {
            break;
        }
    }
    if (i < t.size() && decimal_ != 0 && t[i] == (decimal_ == 'D' ? nls.decimalChar : '.')) {
        plain += '.';
        for (++i; i < t.size() && isDigit(t[i]); ++i, ++fractionDigits)
            plain += t[i];
    }
    if (scientific_ && i < t.size() && rtl::ascii::ToUpper(t[i]) == 'E') {
        plain += 'e';
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            plain += t[i++];
        const std::size_t exponentStart = i;
        for (; i < t.size() && isDigit(t[i]); ++i)
            plain += t[i];
        if (i == exponentStart)
            throw errors::oraError<1722>();
    }
    // Any character the steps above did not take leaves i short of the end. Fewer digits than the
    // model has places are accepted, even no integer digit at all if a decimal follows.
    if (i != t.size() || integerDigits + fractionDigits == 0 || integerDigits > digitPlaces() ||
        fractionDigits > static_cast<int>(fraction_.size())) {
        throw errors::oraError<1722>();
    }
    Decimal d = decimalOfText(plain);
    // Undoes the V of the model: 150 under 9V99 is 1.5.
    d.Shift(-multiplierDigits_);
    return valueOf(d);
}

}  // namespace db
