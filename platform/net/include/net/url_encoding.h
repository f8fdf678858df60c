// Percent-encoding of URL parts: every byte but the unreserved letters, digits and "-._~" is
// written as %XX (upper-case hexadecimal), so "a b&c" is "a%20b%26c". Decoding turns each %XX
// back into its byte and leaves any other text, a malformed escape included, as it stands.
#pragma once

#include <string>
#include <string_view>

namespace net {

std::string PercentEncode(std::string_view text);
std::string PercentDecode(std::string_view text);

}  // namespace net
