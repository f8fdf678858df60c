// A small HTTP client: GET of one address with Basic authentication and a timeout, over http
// or https, answering the body. Anything but a 2xx answer is an error; the password never
// appears in a message.
#pragma once

#include <chrono>
#include <string>

#include "rtl/exceptions.h"

namespace net {

// A transport failure, a timeout or an answer outside 2xx; the message names the address
// without its credentials.
class EHttpError : public rtl::Exception {
  public:
    EHttpError(const std::string& message, long status)
        : rtl::Exception(message), status_(status) {}
    // The HTTP status, 0 when no answer came.
    long Status() const { return status_; }

  private:
    long status_;
};

class HttpClient {
  public:
    bool BasicAuthentication = true;
    std::string Username;
    std::string Password;
    std::string ContentType = "text/html";
    std::string Accept = "text/html, */*";
    // For the whole request, connection included.
    std::chrono::milliseconds Timeout{std::chrono::seconds(30)};

    // Characters a URL may not hold (blanks, non-ASCII) are percent-encoded first.
    std::string Get(const std::string& url) const;
};

}  // namespace net
