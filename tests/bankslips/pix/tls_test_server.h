// An HTTPS server for the tests, on 127.0.0.1 only, at a port the system picks. It speaks
// HTTP/1.1 over TLS with the test PKI's server certificate, asks for a client certificate
// (without requiring one) and records whether each request came with one. Each connection
// carries one request, answered by the handler and closed; a reply marked `stall` is never
// sent, and the connection is held until the client gives up (5 s at most).
#pragma once

#include <openssl/ssl.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "test_pki.h"

namespace pix_test {

struct HeaderLine {
    std::string name;
    std::string value;
};

struct Request {
    std::string method;
    std::string target;  // path and query
    std::vector<HeaderLine> headers;
    std::string body;
    std::string clientCertificateCN;  // empty: no client certificate

    std::string Header(std::string_view name) const;  // case ignored; empty when absent
    bool HasHeader(std::string_view name) const;
    std::string Path() const;  // without the query
};

struct Reply {
    int status = 200;
    std::string reason = "OK";
    std::vector<HeaderLine> headers;
    std::string body;
    bool stall = false;
};

class TlsTestServer {
  public:
    using Handler = std::function<Reply(const Request&)>;

    TlsTestServer(const TestPki& pki, Handler handler);
    ~TlsTestServer();
    TlsTestServer(const TlsTestServer&) = delete;
    TlsTestServer& operator=(const TlsTestServer&) = delete;

    std::string Host() const;  // "127.0.0.1:port"
    std::vector<Request> Requests() const;
    void ClearRequests();

  private:
    void Serve();
    void Answer(int socket);

    SSL_CTX* context_ = nullptr;
    int listener_ = -1;
    int port_ = 0;
    Handler handler_;
    mutable std::mutex mutex_;
    std::vector<Request> requests_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace pix_test
