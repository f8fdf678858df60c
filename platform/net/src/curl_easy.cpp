/*
 * Wraps the libcurl calls that the clients share and turns their failures into EHttpError with
 * status 0. A caller parses its address, takes a handle from NewEasy, sets options through Check,
 * and ends with Perform, which gives back whatever HTTP status came without judging it. Strings
 * and lists that libcurl allocates are released here.
 */
#include "curl_easy.h"

#include <algorithm>
#include <mutex>

#include "net/http_client.h"
#include "rtl/ascii.h"

namespace net::detail {

namespace {

using Url = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

// A part that is absent or cannot be read comes back as an empty string. libcurl allocates the
// text, so it is copied and then released with curl_free.
std::string UrlPart(CURLU* url, CURLUPart part, unsigned flags) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, flags) != CURLUE_OK)
        return {};
    std::string value = text != nullptr ? text : "";
    curl_free(text);
    return value;
}

}  // namespace

Easy NewEasy() {
    // Global initialisation must not run concurrently with itself, so call_once makes threads
    // arriving together wait for the first.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    Easy easy(curl_easy_init(), curl_easy_cleanup);
    if (!easy)
        throw EHttpError("Falha ao preparar a requisição HTTP", 0);
    return easy;
}

void Check(CURLcode code) {
    if (code != CURLE_OK)
        throw EHttpError(
            std::string("Falha ao preparar a requisição HTTP: ") + curl_easy_strerror(code), 0);
}

void HeaderList::Add(const std::string& line) {
    curl_slist* grown = curl_slist_append(list_.get(), line.c_str());
    // A failed append leaves the old list intact and still owned by list_.
    if (grown == nullptr)
        throw EHttpError("Falha ao preparar a requisição HTTP", 0);
    // Appending to a non-empty list returns the same head, so reset without this release would
    // free the list just extended.
    list_.release();
    list_.reset(grown);
}

Address ParseAddress(const std::string& url, std::initializer_list<std::string_view> schemes) {
    Url parsed(curl_url(), curl_url_cleanup);
    // Unsupported schemes are let through the parser so that the scheme check below can report
    // them with its own message.
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(),
                                CURLU_URLENCODE | CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        throw EHttpError("Endereço inválido: " + url, 0);
    Address address{.url = UrlPart(parsed.get(), CURLUPART_URL, 0),
                    .scheme = UrlPart(parsed.get(), CURLUPART_SCHEME, 0),
                    .host = rtl::ascii::Lower(UrlPart(parsed.get(), CURLUPART_HOST, 0)),
                    .port = UrlPart(parsed.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT)};
    if (std::find(schemes.begin(), schemes.end(), address.scheme) == schemes.end()) {
        std::string names;
        for (std::string_view scheme : schemes)
            names += (names.empty() ? "" : " ou ") + std::string(scheme);
        throw EHttpError("Endereço sem " + names + ": " + url, 0);
    }
    if (address.url.empty())
        address.url = url;
    return address;
}

long Perform(CURL* easy, const std::string& url) {
    char reason[CURL_ERROR_SIZE] = {};
    SetOption(easy, CURLOPT_ERRORBUFFER, reason);
    const CURLcode result = curl_easy_perform(easy);
    // The handle outlives the local buffer, so the pointer is withdrawn. The plain call is used
    // because SetOption could throw and hide the transfer's own result.
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, nullptr);
    if (result == CURLE_OPERATION_TIMEDOUT)
        throw EHttpError("Tempo esgotado ao acessar " + url, 0);
    // The buffer holds the more specific text when libcurl wrote one; otherwise the generic text
    // for the code serves.
    if (result != CURLE_OK)
        throw EHttpError("Falha ao acessar " + url + ": " +
                             (reason[0] != '\0' ? reason : curl_easy_strerror(result)),
                         0);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    return status;
}

}  // namespace net::detail
