// The pieces shared by the files of SQL functions: the arguments of one call, read with the
// server's implicit conversions, and the functions themselves, one per SQL name.
#pragma once

#include <cstdint>
#include <string>

#include "db/nls.h"
#include "db/value.h"

struct sqlite3_value;

namespace db {

class SessionClock;

class SqlArgs {
  public:
    SqlArgs(int count, sqlite3_value** values, const NlsSettings& nls, const SessionClock& clock)
        : count_(count), values_(values), nls_(nls), clock_(clock) {}

    int count() const { return count_; }
    const NlsSettings& nls() const { return nls_; }
    // The session's statement time, which completes a date the text leaves incomplete.
    double now() const;
    bool isNull(int i) const;
    bool isText(int i) const;
    // As stored: Null, Integer, Real, Text or Blob (a date is a Real day number).
    Value value(int i) const;
    // Numbers as the server prints them ("0,5" is ",5"), BLOB bytes as they are.
    std::string text(int i) const;
    // The same appended to out, a text without a copy of its own.
    void appendText(int i, std::string& out) const;
    // Text through the session's decimal char; ORA-01722 when it is no number.
    Value number(int i) const;
    double real(int i) const { return number(i).asReal(); }
    // Positions and counts: the number truncated toward zero.
    std::int64_t integer(int i) const;
    // Text through the session date format; numbers are day numbers.
    double date(int i) const;

  private:
    int count_;
    sqlite3_value** values_;
    const NlsSettings& nls_;
    const SessionClock& clock_;
};

// conversion (sql_functions_conversion.cpp)
Value oraToCharDate(const SqlArgs& a);
Value oraToCharNumber(const SqlArgs& a);
Value oraToDate(const SqlArgs& a);
Value oraToNumber(const SqlArgs& a);
Value oraImplicitDate(const SqlArgs& a);
Value oraImplicitNumber(const SqlArgs& a);
Value oraConcat(const SqlArgs& a);

// numbers (sql_functions_number.cpp)
Value oraAdd(const SqlArgs& a);
Value oraSubtract(const SqlArgs& a);
Value oraMultiply(const SqlArgs& a);
Value oraDivide(const SqlArgs& a);
Value oraRound(const SqlArgs& a);
Value oraTrunc(const SqlArgs& a);
Value oraChain(const SqlArgs& a);
Value oraAbs(const SqlArgs& a);
Value oraMod(const SqlArgs& a);
Value oraSign(const SqlArgs& a);
Value oraCeil(const SqlArgs& a);
Value oraFloor(const SqlArgs& a);
Value oraPower(const SqlArgs& a);
Value oraSqrt(const SqlArgs& a);
Value oraGreatest(const SqlArgs& a);
Value oraLeast(const SqlArgs& a);

// text (sql_functions_text.cpp)
Value oraUpper(const SqlArgs& a);
Value oraLower(const SqlArgs& a);
Value oraInitcap(const SqlArgs& a);
Value oraSubstr(const SqlArgs& a);
Value oraInstr(const SqlArgs& a);
Value oraLength(const SqlArgs& a);
Value oraLpad(const SqlArgs& a);
Value oraRpad(const SqlArgs& a);
Value oraTrim(const SqlArgs& a);
Value oraLtrim(const SqlArgs& a);
Value oraRtrim(const SqlArgs& a);
Value oraReplace(const SqlArgs& a);
Value oraChr(const SqlArgs& a);
Value oraAscii(const SqlArgs& a);
Value oraTranslate(const SqlArgs& a);

// dates (sql_functions_date.cpp)
Value oraDateAdd(const SqlArgs& a);
Value oraDateDiff(const SqlArgs& a);
Value oraTruncDate(const SqlArgs& a);
Value oraRoundDate(const SqlArgs& a);
Value oraAddMonths(const SqlArgs& a);
Value oraLastDay(const SqlArgs& a);
Value oraMonthsBetween(const SqlArgs& a);
Value oraNextDay(const SqlArgs& a);
Value oraExtract(const SqlArgs& a);

}  // namespace db
