/*
 * Percent-encodes text byte by byte and decodes it again. Letters, digits and "-._~" stay as they
 * are, so a blank becomes "%20" and not "+"; decoding likewise leaves a "+" alone.
 */
#include "net/url_encoding.h"

#include "hex_digit.h"
#include "rtl/ascii.h"

namespace net {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

}  // namespace

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        if (rtl::ascii::IsLetterOrDigit(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
            continue;
        }
        // Where char is signed, a byte from 0x80 up would be negative and index outside kHex. 0xE9
        // gives "%E9".
        const auto byte = static_cast<unsigned char>(c);
        encoded += '%';
        encoded += kHex[byte >> 4];
        encoded += kHex[byte & 0x0F];
    }
    return encoded;
}

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A "%" without two hex digits after it is kept as text: "100%" comes back unchanged.
        // Decoded output is not read again, so "%2541" gives "%41".
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = detail::HexDigitValue(text[i + 1]);
            const int low = detail::HexDigitValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                decoded += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        decoded += text[i];
    }
    return decoded;
}

}  // namespace net
