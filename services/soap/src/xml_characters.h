// The check every text passes before it is written: valid UTF-8 made only of characters that
// XML 1.0 allows (tab, line feed, carriage return, U+0020-U+D7FF, U+E000-U+FFFD,
// U+10000-U+10FFFF). What is wrong with a text, for the writer to refuse it by name
// ("a\x01b": "holds U+0001, a character XML 1.0 forbids"), or "" for a text that can be
// written; nothing is ever replaced or dropped.
#pragma once

#include <string>
#include <string_view>

namespace soap::xml {

std::string WritingFault(std::string_view text);

}  // namespace soap::xml
