/*
 * Keeps query parameters as an ordered list of pairs and converts it to and from URL text. The
 * same encoding serves query strings and the form body of the token request. Repeated names are
 * kept as separate pairs.
 */
#include "bankslips/pix/query_params.h"

#include "net/url_encoding.h"

namespace pix {

void TACBrQueryParams::Add(std::string nome, std::string valor) {
    pares_.emplace_back(std::move(nome), std::move(valor));
}

std::string TACBrQueryParams::AsURL() const {
    std::string url;
    for (const auto& [nome, valor] : pares_) {
        if (!url.empty())
            url += '&';
        url += net::PercentEncode(nome) + '=' + net::PercentEncode(valor);
    }
    return url;
}

// Replaces the current pairs. "?a=1&b&&c=x=y" gives a = "1", b = "" and c = "x=y": empty parts are
// skipped, and the first equals sign divides a pair.
void TACBrQueryParams::SetAsURL(std::string_view url) {
    pares_.clear();
    if (url.starts_with('?'))
        url.remove_prefix(1);
    while (!url.empty()) {
        const std::size_t fim = url.find('&');
        const std::string_view par = url.substr(0, fim);
        const std::size_t igual = par.find('=');
        if (!par.empty())
            Add(net::PercentDecode(par.substr(0, igual)),
                igual == std::string_view::npos ? "" : net::PercentDecode(par.substr(igual + 1)));
        url = fim == std::string_view::npos ? std::string_view{} : url.substr(fim + 1);
    }
}

}  // namespace pix
