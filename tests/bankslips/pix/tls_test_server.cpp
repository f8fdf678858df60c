#include "tls_test_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/err.h>

#include <stdexcept>

#include "rtl/ascii.h"
#include "rtl/strings.h"

namespace pix_test {

namespace {

void Require(bool ok, const char* what) {
    if (!ok)
        throw std::runtime_error(std::string("test server: ") + what);
}

// Reads up to the end of the headers and then Content-Length bytes; false when the client
// closed or sent no HTTP request.
bool ReadRequest(SSL* ssl, Request& request) {
    std::string data;
    char buffer[4096];
    std::size_t headersEnd = std::string::npos;
    while ((headersEnd = data.find("\r\n\r\n")) == std::string::npos) {
        const int read = SSL_read(ssl, buffer, sizeof buffer);
        if (read <= 0)
            return false;
        data.append(buffer, read);
    }
    std::size_t lineEnd = data.find("\r\n");
    const std::string requestLine = data.substr(0, lineEnd);
    const std::size_t space = requestLine.find(' ');
    request.method = requestLine.substr(0, space);
    request.target = requestLine.substr(space + 1, requestLine.rfind(' ') - space - 1);
    std::size_t length = 0;
    for (std::size_t start = lineEnd + 2; start < headersEnd; start = lineEnd + 2) {
        lineEnd = data.find("\r\n", start);
        const std::string line = data.substr(start, lineEnd - start);
        const std::size_t colon = line.find(':');
        HeaderLine header{rtl::Trim(line.substr(0, colon)), rtl::Trim(line.substr(colon + 1))};
        if (rtl::ascii::EqualIgnoringCase(header.name, "Content-Length"))
            length = std::stoul(header.value);
        request.headers.push_back(std::move(header));
    }
    request.body = data.substr(headersEnd + 4);
    while (request.body.size() < length) {
        const int read = SSL_read(ssl, buffer, sizeof buffer);
        if (read <= 0)
            return false;
        request.body.append(buffer, read);
    }
    return true;
}

std::string ClientCommonName(SSL* ssl) {
    X509* certificate = SSL_get1_peer_certificate(ssl);
    if (certificate == nullptr)
        return {};
    char name[256] = {};
    X509_NAME_get_text_by_NID(X509_get_subject_name(certificate), NID_commonName, name,
                              sizeof name);
    X509_free(certificate);
    return name;
}

void Write(SSL* ssl, const Reply& reply) {
    std::string text = "HTTP/1.1 " + std::to_string(reply.status) + " " + reply.reason + "\r\n";
    for (const HeaderLine& header : reply.headers)
        text += header.name + ": " + header.value + "\r\n";
    text +=
        "Content-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
    text += reply.body;
    SSL_write(ssl, text.data(), static_cast<int>(text.size()));
}

}  // namespace

std::string Request::Header(std::string_view name) const {
    for (const auto& header : headers) {
        if (rtl::ascii::EqualIgnoringCase(header.name, name))
            return header.value;
    }
    return {};
}

bool Request::HasHeader(std::string_view name) const {
    for (const auto& header : headers) {
        if (rtl::ascii::EqualIgnoringCase(header.name, name))
            return true;
    }
    return false;
}

std::string Request::Path() const {
    return target.substr(0, target.find('?'));
}

TlsTestServer::TlsTestServer(const TestPki& pki, Handler handler) : handler_(std::move(handler)) {
    context_ = SSL_CTX_new(TLS_server_method());
    Require(context_ != nullptr, "context");
    Require(
        SSL_CTX_use_certificate_file(context_, pki.serverCertificateFile.c_str(),
                                     SSL_FILETYPE_PEM) == 1 &&
            SSL_CTX_use_PrivateKey_file(context_, pki.serverKeyFile.c_str(), SSL_FILETYPE_PEM) == 1,
        "server certificate");
    // Ask for a client certificate, take whatever comes: the tests look at what was sent.
    SSL_CTX_set_verify(context_, SSL_VERIFY_PEER, [](int, X509_STORE_CTX*) { return 1; });

    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    Require(listener_ >= 0, "socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    Require(bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0, "bind");
    Require(listen(listener_, 16) == 0, "listen");
    socklen_t size = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
}

TlsTestServer::~TlsTestServer() {
    stop_ = true;
    thread_.join();
    close(listener_);
    SSL_CTX_free(context_);
}

std::string TlsTestServer::Host() const {
    return "127.0.0.1:" + std::to_string(port_);
}

std::vector<Request> TlsTestServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void TlsTestServer::ClearRequests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

void TlsTestServer::Serve() {
    while (!stop_) {
        pollfd waiting{listener_, POLLIN, 0};
        if (poll(&waiting, 1, 50) <= 0)
            continue;
        const int connection = accept(listener_, nullptr, nullptr);
        if (connection < 0)
            continue;
        timeval wait{5, 0};
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
        Answer(connection);
        close(connection);
    }
}

void TlsTestServer::Answer(int socket) {
    SSL* ssl = SSL_new(context_);
    SSL_set_fd(ssl, socket);
    Request request;
    if (SSL_accept(ssl) == 1 && ReadRequest(ssl, request)) {
        request.clientCertificateCN = ClientCommonName(ssl);
        Handler handler;
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(request);
            handler = handler_;
        }
        const Reply reply = handler(request);
        if (reply.stall) {
            char byte;
            SSL_read(ssl, &byte, 1);  // until the client closes, or the socket's 5 s
        } else {
            Write(ssl, reply);
            SSL_shutdown(ssl);
        }
    }
    ERR_clear_error();
    SSL_free(ssl);
}

}  // namespace pix_test
