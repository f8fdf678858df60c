#include "redirect.h"

#include "net/http_client.h"
#include "rtl/strings.h"

namespace net::detail {

namespace {

std::string Resolve(const std::string& base, const std::string& reference) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    // Setting a URL over one already there resolves it as a relative reference. Schemes libcurl
    // does not support pass here and are left to RedirectTarget's https check.
    if (!url || curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK ||
        curl_url_set(url.get(), CURLUPART_URL, reference.c_str(),
                     CURLU_URLENCODE | CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return reference;
    char* text = nullptr;
    curl_url_get(url.get(), CURLUPART_URL, &text, 0);
    std::string resolved = text != nullptr ? text : reference;
    curl_free(text);
    return resolved;
}

[[noreturn]] void Refuse(const std::string& target, const std::string& why) {
    throw EHttpError("Redirecionamento recusado para " + target + ": " + why, 0);
}

}  // namespace

bool IsRedirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307;
}

Address RedirectTarget(const Address& current, const std::string& location) {
    const std::string reference = rtl::Trim(location.substr(0, location.find(';')));
    const std::string target =
        reference.starts_with("www.") ? reference : Resolve(current.url, reference);
    Address next;
    try {
        next = ParseAddress(target, {"https"});
    } catch (const EHttpError&) {
        Refuse(target, "somente https é seguido");
    }
    // Stays outside the try: the catch would report this refusal as a scheme problem.
    if (next.host != current.host || next.port != current.port)
        Refuse(target, "outro servidor");
    return next;
}

// A PUT answered with 301 stays a PUT, and a 307 keeps any method.
bool SwitchesToGet(long status, const std::string& method) {
    return status == 303 || ((status == 301 || status == 302) && method == "POST");
}

}  // namespace net::detail
