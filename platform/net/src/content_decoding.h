// Response bodies in the content codings the client offers: gzip and deflate (zlib-wrapped, or
// raw as some servers send it), decoded last-applied first when a response lists several.
// "identity" and an empty coding leave the body as it is; any other coding, or a body that does
// not decode, raises EHttpError. So does a body longer than maxBytes once decoded: 2 MB of gzip
// can hold 2 GB of zeros, so inflating stops as soon as the output passes the cap.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace net::detail {

inline constexpr const char* kOfferedCodings = "gzip, deflate";

std::string DecodeContent(std::string body, std::string_view contentEncoding, std::size_t maxBytes);

}  // namespace net::detail
