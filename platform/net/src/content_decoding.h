// Response bodies in the content codings the client offers: gzip and deflate (zlib-wrapped, or
// raw as some servers send it), decoded last-applied first when a response lists several.
// "identity" and an empty coding leave the body as it is; any other coding, or a body that does
// not decode, raises EHttpError.
#pragma once

#include <string>
#include <string_view>

namespace net::detail {

inline constexpr const char* kOfferedCodings = "gzip, deflate";

std::string DecodeContent(std::string body, std::string_view contentEncoding);

}  // namespace net::detail
