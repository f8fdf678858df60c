// The check every text passes before it is written: valid UTF-8 made only of characters that
// XML 1.0 allows (tab, line feed, carriage return, U+0020-U+D7FF, U+E000-U+FFFD,
// U+10000-U+10FFFF). "a\x01b" is refused, the writer saying "Order2.Customer holds U+0001, a
// character XML 1.0 forbids"; nothing is ever replaced or dropped.
#pragma once

#include <string>
#include <string_view>

namespace soap::xml {

// Why text cannot be written ("holds U+0001, a character XML 1.0 forbids"), empty when it can:
// the writer names the text only when it is refused.
std::string Unwritable(std::string_view text);

}  // namespace soap::xml
