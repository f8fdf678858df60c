// The HTTPS exchange of the PIX clients: one request with its headers and body, answered with
// the status, the headers and the decoded body. Only https is spoken; the server's certificate
// is always verified against the system's trusted certificates plus an optional extra CA file;
// a client certificate goes on the connection when one is given. Redirects (301, 302, 303, 307)
// are followed up to ten times, and only to https on the same host and port: a Location
// elsewhere fails the request, so the Authorization header and the client certificate never
// leave the host they were meant for.
//   POST https://h/loc  ->  302 Location: loc/7      follows  https://h/loc/7, as GET
//   GET  https://h/a    ->  302 Location: http://h/b  fails    (plain http)
//   GET  https://h/a    ->  302 Location: https://g/a fails    (another host)
// The body is offered and decoded as gzip or deflate; "compress" has no decoder and is not
// offered. A body longer than MaxBodyBytes once decoded fails the request, however small it
// came: a few megabytes of gzip can hold gigabytes.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "net/client_certificate.h"
#include "net/http_client.h"

namespace net {

struct HttpHeader {
    std::string name;
    std::string value;
};

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    // Sent in this order, after the ones libcurl writes itself (Host, Accept).
    std::vector<HttpHeader> headers;
    std::string body;
    std::string contentType;  // sent as Content-Type when not empty
};

struct HttpResponse {
    long status = 0;
    std::string statusText;  // the reason phrase of the status line, when the server sent one
    std::vector<HttpHeader> headers;
    std::string body;  // decoded
    std::string url;   // the address that answered, after the redirects
    int redirects = 0;

    // The first header of that name (case ignored), or empty.
    std::string Header(std::string_view name) const;
};

struct HttpProxy {
    std::string host;  // empty: no proxy (nor one of the environment)
    std::string port;
    std::string user;
    std::string password;
};

class HttpsClient {
  public:
    static constexpr int kMaxRedirects = 10;

    // For each hop, connection included; 0 waits without end.
    std::chrono::milliseconds Timeout{0};
    HttpProxy Proxy;
    // A PEM file of certificates trusted besides the system's (a private CA); empty for none.
    std::string ExtraCaFile;
    // Presented when the server asks for one; null for none.
    std::shared_ptr<const ClientCertificate> Certificate;
    // The longest body taken, decoded. The PIX answers run to some kilobytes.
    static constexpr std::size_t kDefaultMaxBodyBytes = 1024 * 1024;
    std::size_t MaxBodyBytes = kDefaultMaxBodyBytes;

    // A failure of the transport (no connection, TLS, a time-out, a refused redirect, a body
    // that does not decode or is too long) raises EHttpError with status 0; any HTTP status is
    // an answer.
    HttpResponse Send(HttpRequest request) const;
};

}  // namespace net
