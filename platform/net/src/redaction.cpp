// The rules of exchange_log.h, one function each. The header and member rules are regular
// expressions over short matches; PEM blocks, which run for kilobytes, are found by hand.
#include <regex>

#include "net/exchange_log.h"
#include "secret_spellings.h"

namespace net {

namespace {

constexpr const char* kMask = "***";

void MaskNamedSecrets(std::string& text, const std::vector<std::string>& secrets) {
    for (const std::string& secret : secrets)
        text = detail::MaskSpellings(text, secret, kMask);
}

// "-----BEGIN X-----" up to "-----END X-----" (or the end of the text) keeps only its two
// marker lines.
void MaskPemBlocks(std::string& text) {
    constexpr std::string_view kBegin = "-----BEGIN ";
    constexpr std::string_view kEnd = "-----END ";
    constexpr std::string_view kDashes = "-----";
    for (std::size_t begin = text.find(kBegin); begin != std::string::npos;
         begin = text.find(kBegin, begin + 1)) {
        const std::size_t label = text.find(kDashes, begin + kBegin.size());
        if (label == std::string::npos)
            return;
        const std::size_t inside = label + kDashes.size();
        const std::size_t end = text.find(kEnd, inside);
        text.replace(inside, (end == std::string::npos ? text.size() : end) - inside, kMask);
    }
}

void MaskCredentialHeaders(std::string& text) {
    static const std::regex kHeader(
        R"(((?:^|\n)[ \t]*(?:authorization|proxy-authorization|x-sandbox-token)[ \t]*:)[^\r\n]*)",
        std::regex::icase);
    static const std::regex kBearer(R"((bearer[ \t]+)[^\s"',;&]+)", std::regex::icase);
    text = std::regex_replace(text, kHeader, std::string("$1 ") + kMask);
    text = std::regex_replace(text, kBearer, std::string("$1") + kMask);
}

void MaskCredentialMembers(std::string& text) {
    static const std::regex kJson(
        R"re(("(?:access_token|refresh_token|client_id|client_secret)"\s*:\s*)"(?:[^"\\]|\\.)*")re");
    static const std::regex kForm(
        R"(((?:^|[&?\s])(?:access_token|refresh_token|client_id|client_secret)=)[^&\s]*)");
    text = std::regex_replace(text, kJson, std::string("$1\"") + kMask + "\"");
    text = std::regex_replace(text, kForm, std::string("$1") + kMask);
}

}  // namespace

std::string Redact(std::string_view text, const std::vector<std::string>& secrets) {
    std::string redacted(text);
    MaskNamedSecrets(redacted, secrets);
    MaskPemBlocks(redacted);
    MaskCredentialHeaders(redacted);
    MaskCredentialMembers(redacted);
    return redacted;
}

}  // namespace net
