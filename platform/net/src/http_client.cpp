#include "net/http_client.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace net {

namespace {

void IniciaCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t AcumulaCorpo(char* data, size_t size, size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using Url = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;
using Headers = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

// The address as sent: encoded where it must be, and refused when it is no http(s) address.
std::string Endereco(const std::string& url) {
    Url parsed(curl_url(), curl_url_cleanup);
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(),
                                CURLU_URLENCODE | CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        throw EHttpError("Endereço inválido: " + url, 0);
    char* scheme = nullptr;
    curl_url_get(parsed.get(), CURLUPART_SCHEME, &scheme, 0);
    const std::string protocolo = scheme != nullptr ? scheme : "";
    curl_free(scheme);
    if (protocolo != "http" && protocolo != "https")
        throw EHttpError("Endereço sem http ou https: " + url, 0);
    char* text = nullptr;
    curl_url_get(parsed.get(), CURLUPART_URL, &text, 0);
    std::string encoded = text != nullptr ? text : url;
    curl_free(text);
    return encoded;
}

void Opcao(CURLcode code) {
    if (code != CURLE_OK)
        throw EHttpError(
            std::string("Falha ao preparar a requisição HTTP: ") + curl_easy_strerror(code), 0);
}

}  // namespace

std::string HttpClient::Get(const std::string& url) const {
    IniciaCurl();
    const std::string endereco = Endereco(url);
    Easy easy(curl_easy_init(), curl_easy_cleanup);
    if (!easy)
        throw EHttpError("Falha ao preparar a requisição HTTP", 0);
    CURL* c = easy.get();
    std::string body;
    Headers headers(nullptr, curl_slist_free_all);
    for (const std::string& header : {"Content-Type: " + ContentType, "Accept: " + Accept}) {
        curl_slist* grown = curl_slist_append(headers.get(), header.c_str());
        if (grown == nullptr)
            throw EHttpError("Falha ao preparar a requisição HTTP", 0);
        headers.release();
        headers.reset(grown);
    }
    Opcao(curl_easy_setopt(c, CURLOPT_URL, endereco.c_str()));
    Opcao(curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https"));
    Opcao(curl_easy_setopt(c, CURLOPT_HTTPGET, 1L));
    Opcao(curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L));
    Opcao(curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(Timeout.count())));
    Opcao(curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get()));
    Opcao(curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, AcumulaCorpo));
    Opcao(curl_easy_setopt(c, CURLOPT_WRITEDATA, &body));
    if (BasicAuthentication) {
        Opcao(curl_easy_setopt(c, CURLOPT_HTTPAUTH, CURLAUTH_BASIC));
        Opcao(curl_easy_setopt(c, CURLOPT_USERNAME, Username.c_str()));
        Opcao(curl_easy_setopt(c, CURLOPT_PASSWORD, Password.c_str()));
    }
    const CURLcode result = curl_easy_perform(c);
    if (result == CURLE_OPERATION_TIMEDOUT)
        throw EHttpError("Tempo esgotado ao acessar " + endereco, 0);
    if (result != CURLE_OK)
        throw EHttpError("Falha ao acessar " + endereco + ": " + curl_easy_strerror(result), 0);
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status > 299)
        throw EHttpError("O servidor respondeu " + std::to_string(status) + " a " + endereco,
                         status);
    return body;
}

}  // namespace net
