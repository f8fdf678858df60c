/*
 * Converts between bytes and base64 text. Decoding drops white space, checks the length, sets the
 * padding aside and then gathers six bits per character, raising through Refuse on whatever does
 * not fit; encoding goes three bytes at a time and always pads.
 */
#include "services/soap/byte_list.h"

#include <algorithm>

#include "rtl/exceptions.h"

namespace soap {
namespace {

// The position of a character is its value, so this table and SextetOf must stay inverses of each
// other.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int SextetOf(char c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

[[noreturn]] void Refuse(std::string_view why) {
    throw rtl::EConvertError("not a base64 text: " + std::string(why));
}

}  // namespace

ByteList ByteList::FromBase64(std::string_view text) {
    std::string characters;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            characters += c;
    }
    // Checked once white space is gone, so wrapped lines do not count; an empty text passes and
    // gives no bytes.
    if (characters.size() % 4 != 0)
        Refuse("its length is no multiple of four");
    std::size_t padding = 0;
    // Takes two "=" at most: a third stays in the text and is refused by the loop below.
    while (padding < 2 && padding < characters.size() &&
           characters[characters.size() - 1 - padding] == '=')
        ++padding;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(characters.size() / 4 * 3);
    unsigned buffer = 0;
    int bits = 0;
    for (std::size_t i = 0; i < characters.size() - padding; ++i) {
        const int sextet = SextetOf(characters[i]);
        if (sextet < 0)
            Refuse(characters[i] == '=' ? "padding inside the text" : "a character outside base64");
        buffer = (buffer << 6) | static_cast<unsigned>(sextet);
        bits += 6;
        // "TWE=" gives 19, 22 and 4: after the second, 12 bits are held and the top eight give 77;
        // after the third, ten are held and give 97.
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<std::uint8_t>((buffer >> bits) & 0xFF));
        }
    }
    return ByteList(std::move(bytes));
}

std::string ByteList::Base64() const {
    std::string text;
    text.reserve((bytes_.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes_.size(); i += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes_.size() - i);
        unsigned group = static_cast<unsigned>(bytes_[i]) << 16;
        if (count > 1)
            group |= static_cast<unsigned>(bytes_[i + 1]) << 8;
        if (count > 2)
            group |= bytes_[i + 2];
        text += kAlphabet[(group >> 18) & 63];
        text += kAlphabet[(group >> 12) & 63];
        text += count > 1 ? kAlphabet[(group >> 6) & 63] : '=';
        text += count > 2 ? kAlphabet[group & 63] : '=';
    }
    return text;
}

}  // namespace soap
