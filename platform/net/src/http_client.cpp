/*
 * Performs one GET on a fresh libcurl handle and returns the body as received. The address is
 * checked and encoded first, the options are set, and the write callback gathers the body while
 * Perform runs. The status is judged afterwards, so the body of a refused request is dropped.
 */
#include "net/http_client.h"

#include "curl_easy.h"

namespace net {

namespace {

// libcurl calls this once per chunk and aborts the transfer if the returned count differs from
// what it delivered.
size_t AcumulaCorpo(char* data, size_t size, size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

}  // namespace

std::string HttpClient::Get(const std::string& url) const {
    const std::string endereco = detail::ParseAddress(url, {"http", "https"}).url;
    detail::Easy easy = detail::NewEasy();
    CURL* c = easy.get();
    std::string body;
    detail::HeaderList headers;
    headers.Add("Content-Type: " + ContentType);
    headers.Add("Accept: " + Accept);
    detail::SetOption(c, CURLOPT_URL, endereco.c_str());
    detail::SetOption(c, CURLOPT_PROTOCOLS_STR, "http,https");
    detail::SetOption(c, CURLOPT_HTTPGET, 1L);
    // Keeps libcurl from using signals for time-outs, which are unsuitable in a program with
    // several threads.
    detail::SetOption(c, CURLOPT_NOSIGNAL, 1L);
    detail::SetOption(c, CURLOPT_TIMEOUT_MS, static_cast<long>(Timeout.count()));
    // libcurl keeps the pointer without copying the list, so headers must live until Perform
    // returns; the string options are copied.
    detail::SetOption(c, CURLOPT_HTTPHEADER, headers.get());
    detail::SetOption(c, CURLOPT_WRITEFUNCTION, AcumulaCorpo);
    detail::SetOption(c, CURLOPT_WRITEDATA, &body);
    if (BasicAuthentication) {
        detail::SetOption(c, CURLOPT_HTTPAUTH, CURLAUTH_BASIC);
        detail::SetOption(c, CURLOPT_USERNAME, Username.c_str());
        detail::SetOption(c, CURLOPT_PASSWORD, Password.c_str());
    }
    const long status = detail::Perform(c, endereco);
    // Redirects are not followed, since libcurl leaves that off by default, so a 302 ends here as
    // an error carrying status 302.
    if (status < 200 || status > 299)
        throw EHttpError("O servidor respondeu " + std::to_string(status) + " a " + endereco,
                         status);
    return body;
}

}  // namespace net
