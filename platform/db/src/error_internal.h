// The server's errors that the engine's conversions and functions raise, one constructor each
// so that every text lives in one place (error.cpp) and reads exactly as the server writes it.
#pragma once

#include <string>

#include "db/error.h"

namespace db::errors {

// Text written into a column or a number into a too-small NUMBER.
OraError valueTooLarge(const std::string& qualifiedColumn, long actual, long maximum);  // 12899
OraError precisionExceeded();                                                           // 01438
OraError numericOverflow();                                                             // 01426
OraError inconsistentTypes(const std::string& expected, const std::string& got);        // 00932
// A function argument the server refuses, shown as written: "argument '-1' is out of range".
OraError argumentOutOfRange(const std::string& argument);  // 01428
// Conversions of PL/SQL values ("character string expected", "NULL value").
OraError valueError(const std::string& detail);  // 06502
OraError invalidNumberFormat();                  // 01481
OraError wrongArgumentCount();                   // 00909
// A failure of the engine itself: "internal error code, arguments: [where], [why]".
OraError internalError(const std::string& where, const std::string& why);  // 00600
OraError trimSetTooLong();                                                 // 30001
OraError invalidExtractField();                                            // 30076

// Datetime format models and the text they read.
OraError dateFormatNotRecognized();  // 01821
OraError formatCodeTwice();          // 01810
OraError formatCodeNotForInput();    // 01820
OraError meridianWithHh24();         // 01818
OraError literalMismatch();          // 01861
OraError pictureEndsBeforeInput();   // 01830
OraError notValidMonth();            // 01843
OraError notValidDayOfWeek();        // 01846
OraError dayOfMonthRange();          // 01847
OraError dateNotValidForMonth();     // 01839
OraError dayOfYearRange();           // 01848
OraError hour12Range();              // 01849
OraError hour24Range();              // 01850
OraError minutesRange();             // 01851
OraError secondsRange();             // 01852
OraError secondsInDayRange();        // 01853
OraError julianDateRange();          // 01854
OraError meridianRequired();         // 01855
OraError nonNumericFound();          // 01858
OraError numericLengthMismatch();    // 01862
OraError yearRange();                // 01841

}  // namespace db::errors
