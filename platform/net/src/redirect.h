// Where a redirect leads, and whether it may be followed.
//   current https://h/pix/loc, Location "loc/7"         -> https://h/pix/loc/7
//   current https://h/pix/loc, Location "/v2/loc/7"     -> https://h/v2/loc/7
//   current https://h/pix/loc, Location "//h/x; a=b"    -> https://h/x
// The Location is read up to its first ";" and trimmed, and resolved against the current
// address as a browser would; a Location that starts with "www." names a host without a scheme.
#pragma once

#include <string>

#include "curl_easy.h"

namespace net::detail {

bool IsRedirect(long status);  // 301, 302, 303, 307

// The next address: https on the host and port of the current one, else EHttpError
// "Redirecionamento recusado para TARGET: ...".
Address RedirectTarget(const Address& current, const std::string& location);

// A 303, and a 301 or 302 after a POST, go on as GET (without the body).
bool SwitchesToGet(long status, const std::string& method);

}  // namespace net::detail
