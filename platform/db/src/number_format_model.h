// Number format models of TO_CHAR(number, fmt) and TO_NUMBER(text, fmt). Without S, MI or PR
// the result keeps one place for the sign: TO_CHAR(5, '09') is " 05" and TO_CHAR(-5, '09')
// "-05"; FM drops the blanks, and the trailing zeros of 9 places after the decimal
// (TO_CHAR(1.5, 'FM9D99') is "1,5"). A number with more integer digits than the model has
// places prints as '#' across the whole width: TO_CHAR(123, '99') is "###". G and D are the
// session's group and decimal chars, comma and period themselves.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "db/nls.h"
#include "db/value.h"

namespace db {

class NumberFormatModel {
  public:
    // ORA-01481 for a model the server does not accept.
    explicit NumberFormatModel(std::string_view model);

    // A model parsed before, kept per thread while it is in use.
    static const NumberFormatModel& cached(const std::string& model);

    std::string format(const Value& number, const NlsSettings& nls) const;
    // ORA-01722 when the text does not fit the model.
    Value parse(std::string_view text, const NlsSettings& nls) const;

  private:
    enum class Sign { Blank, LeadingS, TrailingS, TrailingMinus, Brackets };

    // Places left of the decimal, left to right: '9', '0', 'G' (session group) or ','.
    // The places after V belong here too, as the number is multiplied by 10 for each.
    std::vector<char> integer_;
    std::string fraction_;  // '9' and '0' places after the decimal
    char decimal_ = 0;      // 'D', '.' or none
    int multiplierDigits_ = 0;
    int hexDigits_ = 0;
    bool hexLowerCase_ = false;
    bool hexLeadingZeros_ = false;
    bool fill_ = false;
    bool blankZero_ = false;
    bool scientific_ = false;
    std::string currency_;  // "$" or "R$"
    Sign sign_ = Sign::Blank;

    int digitPlaces() const;
    int width() const;
    std::string overflow() const { return std::string(width(), '#'); }
    std::string withSign(std::string leading, std::string body, bool negative) const;
    std::string formatFixed(const Value& number, const NlsSettings& nls) const;
    std::string formatScientific(const Value& number, const NlsSettings& nls) const;
    std::string formatHex(const Value& number) const;
    Value parseHex(std::string_view text) const;
};

}  // namespace db
