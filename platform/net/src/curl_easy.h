// What every request of this library does with libcurl: the one global initialisation, an easy
// handle that frees itself, options that raise when libcurl refuses them, a header list, and the
// perform step with its failures as EHttpError. Messages name the address, never credentials.
#pragma once

#include <curl/curl.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace net::detail {

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

// A new handle, libcurl initialised once per process first.
Easy NewEasy();

// Raises "Falha ao preparar a requisição HTTP" with libcurl's reason.
void Check(CURLcode code);

template <typename Value>
void SetOption(CURL* easy, CURLoption option, Value value) {
    Check(curl_easy_setopt(easy, option, value));
}

class HeaderList {
  public:
    void Add(const std::string& line);
    curl_slist* get() const { return list_.get(); }

  private:
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> list_{nullptr, curl_slist_free_all};
};

// The address of a request: encoded where it must be, its scheme one of `schemes`, else
// EHttpError ("Endereço sem http ou https: URL").
struct Address {
    std::string url;  // as sent
    std::string scheme;
    std::string host;  // lower case
    std::string port;  // the scheme's default when the address names none
};
Address ParseAddress(const std::string& url, std::initializer_list<std::string_view> schemes);

// Runs the request; a time-out is "Tempo esgotado ao acessar URL", any other failure
// "Falha ao acessar URL: reason". Answers the HTTP status.
long Perform(CURL* easy, const std::string& url);

}  // namespace net::detail
