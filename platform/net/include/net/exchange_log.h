// The log of an HTTP exchange, which never holds a secret: every line is redacted here, before
// the line handler or the file sees it, so no call site has to remember. Taken out ("***"):
// - the values the secret source names (client id and secret, tokens, passwords, keys), in any
//   case, percent- or form-encoded, JSON-escaped, and in base64 alone or inside a longer text
//   such as "id:secret" (secret_spellings.h);
// - the values of the Authorization, Proxy-Authorization and x-sandbox-token headers and any
//   "Bearer" token;
// - the members access_token, refresh_token, client_id and client_secret of a JSON or form
//   body, before anyone has read them;
// - the inside of PEM blocks (keys, certificates, certificate requests).
// A line reaches the handler first; when the handler leaves it unhandled and its level is within
// the destination's, it is appended to the file as "dd/mm/yy hh:nn:ss:zzz - text". A file the
// log creates is readable and writable by its owner only.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace net {

using LogLineHandler = std::function<void(const std::string& line, bool& handled)>;

struct LogDestination {
    std::string_view file;  // empty: no file
    int level = 1;
    const LogLineHandler* handler = nullptr;
};

class ExchangeLog {
  public:
    using SecretSource = std::function<std::vector<std::string>()>;

    explicit ExchangeLog(SecretSource secrets) : secrets_(std::move(secrets)) {}

    // Raises when the file cannot be written.
    void Write(const LogDestination& to, int level, std::string_view text) const;

  private:
    SecretSource secrets_;
};

std::string Redact(std::string_view text, const std::vector<std::string>& secrets);

}  // namespace net
