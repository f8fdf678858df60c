// The value of a hexadecimal digit in either case, as percent-encoding and JSON escapes write
// them ("%2f" and "%2F", "\u00e9" and "\u00E9"), or -1 for any other character.
#pragma once

#include "rtl/ascii.h"

namespace net::detail {

constexpr int HexDigitValue(char c) {
    if (rtl::ascii::IsDigit(c))
        return c - '0';
    const char upper = rtl::ascii::ToUpper(c);
    return upper >= 'A' && upper <= 'F' ? upper - 'A' + 10 : -1;
}

}  // namespace net::detail
