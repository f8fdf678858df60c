/*
 * Sends an HTTPS request and follows its redirects by hand. Send prepares the trust and client
 * certificate once, then loops: SendOnce makes one exchange on a new handle, and Send either
 * returns the answer or moves on to the address in Location. libcurl fills an HttpResponse through
 * the header and body callbacks, and the body is decoded only after the transfer, when the final
 * headers are known. The request is Send's own copy, so rewriting it for a redirect does not reach
 * the caller.
 */
#include "net/https_client.h"

#include <openssl/ssl.h>

#include "client_certificate_material.h"
#include "content_decoding.h"
#include "curl_easy.h"
#include "redirect.h"
#include "rtl/ascii.h"
#include "rtl/strings.h"

namespace net {

namespace {

// What the TLS set-up adds to libcurl's own: the extra trusted certificates and the client's.
struct TlsSetup {
    std::vector<detail::Certificate> extraCa;
    // Borrowed from the client's Certificate, which must stay in place while Send runs.
    const ClientCertificate::Material* client = nullptr;
};

// libcurl calls this after it has loaded the system's trusted certificates, so the extra CA
// adds to them instead of replacing them.
CURLcode ConfigureTls(CURL*, void* context, void* data) {
    auto* ssl = static_cast<SSL_CTX*>(context);
    const auto* setup = static_cast<const TlsSetup*>(data);
    X509_STORE* store = SSL_CTX_get_cert_store(ssl);
    // The store takes its own reference to each certificate, so the same setup can serve the next
    // hop.
    for (const detail::Certificate& certificate : setup->extraCa)
        X509_STORE_add_cert(store, certificate.get());
    if (const ClientCertificate::Material* client = setup->client) {
        // The certificate goes first because OpenSSL checks the key against the one already
        // loaded. An error returned here makes libcurl fail the transfer, which Perform raises.
        if (SSL_CTX_use_certificate(ssl, client->certificate.get()) != 1 ||
            SSL_CTX_use_PrivateKey(ssl, client->key.get()) != 1)
            return CURLE_SSL_CERTPROBLEM;
        for (const detail::Certificate& link : client->chain) {
            // add1 takes a reference of its own; the add0 variant would take over a certificate
            // that Material still owns.
            if (SSL_CTX_add1_chain_cert(ssl, link.get()) != 1)
                return CURLE_SSL_CERTPROBLEM;
        }
    }
    return CURLE_OK;
}

// A count other than the one delivered would make libcurl abort the transfer.
size_t CollectBody(char* data, size_t size, size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

// Header lines; a status line (a 100 Continue, then the answer) starts the list again.
size_t CollectHeader(char* data, size_t size, size_t count, void* target) {
    auto* response = static_cast<HttpResponse*>(target);
    const std::string line = rtl::TrimRight(std::string_view(data, size * count));
    // For "HTTP/1.1 404 Not Found" the spaces are at 8 and 12, which leaves "Not Found". "HTTP/2
    // 200" has no second space and gives an empty text.
    if (line.starts_with("HTTP/")) {
        response->headers.clear();
        const std::size_t code = line.find(' ');
        const std::size_t reason = code == std::string::npos ? code : line.find(' ', code + 1);
        response->statusText = reason == std::string::npos ? "" : rtl::Trim(line.substr(reason));
    } else if (const std::size_t colon = line.find(':'); colon != std::string::npos) {
        response->headers.push_back(
            {rtl::Trim(line.substr(0, colon)), rtl::Trim(line.substr(colon + 1))});
    }
    return size * count;
}

// Any method other than GET and HEAD goes through libcurl's POST path, which carries the body; a
// PUT is then that same request under another name. GET and HEAD send no body, even if the request
// has one.
void SetMethod(CURL* c, const HttpRequest& request) {
    if (request.method == "GET") {
        detail::SetOption(c, CURLOPT_HTTPGET, 1L);
        return;
    }
    if (request.method == "HEAD") {
        detail::SetOption(c, CURLOPT_NOBODY, 1L);
        return;
    }
    detail::SetOption(c, CURLOPT_POST, 1L);
    // The size must be set before COPYPOSTFIELDS, which copies that many bytes; without it libcurl
    // would stop at the first NUL in the body.
    detail::SetOption(c, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    detail::SetOption(c, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    if (request.method != "POST")
        detail::SetOption(c, CURLOPT_CUSTOMREQUEST, request.method.c_str());
}

detail::HeaderList Headers(const HttpRequest& request) {
    detail::HeaderList headers;
    // "Name;" is libcurl's notation for a header with an empty value; "Name:" would remove the
    // header instead.
    for (const HttpHeader& header : request.headers)
        headers.Add(header.value.empty() ? header.name + ";" : header.name + ": " + header.value);
    if (!request.contentType.empty())
        headers.Add("Content-Type: " + request.contentType);
    // Written as a plain header and not through libcurl's own encoding option, so that the body
    // arrives still encoded and DecodeContent can apply the size cap.
    headers.Add(std::string("Accept-Encoding: ") + detail::kOfferedCodings);
    headers.Add("Expect:");  // no 100-continue round trip before a body
    return headers;
}

void SetProxy(CURL* c, const HttpProxy& proxy) {
    // An empty proxy also keeps libcurl from taking one from the environment.
    const std::string address =
        proxy.host.empty() || proxy.port.empty() ? proxy.host : proxy.host + ":" + proxy.port;
    // Host "p" with port "8080" gives "p:8080"; without a port the host is passed alone.
    detail::SetOption(c, CURLOPT_PROXY, address.c_str());
    if (proxy.host.empty())
        return;
    // Keeps the proxy's answer to CONNECT out of CollectHeader, where its headers would mix with
    // the server's.
    detail::SetOption(c, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    if (!proxy.user.empty()) {
        detail::SetOption(c, CURLOPT_PROXYUSERNAME, proxy.user.c_str());
        detail::SetOption(c, CURLOPT_PROXYPASSWORD, proxy.password.c_str());
    }
}

}  // namespace

// A missing header and one with an empty value look the same to the caller.
std::string HttpResponse::Header(std::string_view name) const {
    for (const HttpHeader& header : headers) {
        if (rtl::ascii::EqualIgnoringCase(header.name, name))
            return header.value;
    }
    return {};
}

namespace {

// Makes one hop and returns its answer whatever the status. tls is passed to libcurl by address
// and must outlive the call.
HttpResponse SendOnce(const HttpsClient& client, const HttpRequest& request,
                      const detail::Address& address, TlsSetup& tls) {
    detail::Easy easy = detail::NewEasy();
    CURL* c = easy.get();
    HttpResponse response;
    detail::SetOption(c, CURLOPT_URL, address.url.c_str());
    detail::SetOption(c, CURLOPT_PROTOCOLS_STR, "https");
    // Redirects stay off in libcurl so that each Location comes back to Send and is examined
    // before anything is sent to it.
    detail::SetOption(c, CURLOPT_FOLLOWLOCATION, 0L);
    detail::SetOption(c, CURLOPT_NOSIGNAL, 1L);
    detail::SetOption(c, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 requires the certificate to name the host, in addition to the chain check above.
    detail::SetOption(c, CURLOPT_SSL_VERIFYHOST, 2L);
    detail::SetOption(c, CURLOPT_SSL_CTX_FUNCTION, ConfigureTls);
    detail::SetOption(c, CURLOPT_SSL_CTX_DATA, &tls);
    if (client.Timeout.count() > 0) {
        detail::SetOption(c, CURLOPT_TIMEOUT_MS, static_cast<long>(client.Timeout.count()));
        // Set alongside the total because libcurl's default connect limit of 300 seconds would
        // otherwise cut a longer Timeout short.
        detail::SetOption(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(client.Timeout.count()));
    }
    SetProxy(c, client.Proxy);
    SetMethod(c, request);
    // libcurl holds on to the raw list, so this object has to survive until Perform returns.
    const detail::HeaderList headers = Headers(request);
    detail::SetOption(c, CURLOPT_HTTPHEADER, headers.get());
    detail::SetOption(c, CURLOPT_HEADERFUNCTION, CollectHeader);
    detail::SetOption(c, CURLOPT_HEADERDATA, &response);
    detail::SetOption(c, CURLOPT_WRITEFUNCTION, CollectBody);
    detail::SetOption(c, CURLOPT_WRITEDATA, &response.body);
    response.status = detail::Perform(c, address.url);
    response.url = address.url;
    // This runs for redirect answers too, so one whose body does not decode or is too long fails
    // the request. The string from Header lives until the call ends, which keeps the view of it
    // valid.
    response.body = detail::DecodeContent(std::move(response.body),
                                          response.Header("Content-Encoding"), client.MaxBodyBytes);
    return response;
}

}  // namespace

HttpResponse HttpsClient::Send(HttpRequest request) const {
    TlsSetup tls;
    if (!ExtraCaFile.empty())
        tls.extraCa = detail::LoadCertificateFile(ExtraCaFile);
    if (Certificate)
        tls.client = &Certificate->material();
    detail::Address address = detail::ParseAddress(request.url, {"https"});
    for (int redirects = 0;; ++redirects) {
        HttpResponse response = SendOnce(*this, request, address, tls);
        response.redirects = redirects;
        const std::string location = response.Header("Location");
        // With kMaxRedirects at 10, up to eleven requests go out; if the eleventh answer is again
        // a redirect, the caller gets it as it came, with its 3xx status. A redirect without
        // Location is also returned as an answer.
        if (!detail::IsRedirect(response.status) || location.empty() || redirects == kMaxRedirects)
            return response;
        // A relative Location is resolved against the address that has just answered, not the one
        // first asked for.
        address = detail::RedirectTarget(address, location);
        if (detail::SwitchesToGet(response.status, request.method)) {
            // The switch lasts for the remaining hops. Body and content type go together, so the
            // GET does not announce a type for a body it no longer has; the other headers are sent
            // again.
            request.method = "GET";
            request.body.clear();
            request.contentType.clear();
        }
    }
}

}  // namespace net
