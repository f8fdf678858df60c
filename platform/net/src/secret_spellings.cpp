/*
 * Masks a secret in two passes over the text. The first splits the secret into characters and, at
 * each position of the text, tries to match all of them in a row, each in whichever form fits,
 * going back to another form when a choice leads nowhere. The second, for secrets long enough,
 * searches the result for the base64 characters that the secret fixes at each of its three
 * possible alignments, and masks the whole run around a hit.
 */
#include "secret_spellings.h"

#include <openssl/evp.h>

#include <array>
#include <vector>

#include "hex_digit.h"
#include "rtl/ascii.h"

namespace net::detail {

namespace {

constexpr char32_t kNoCodePoint = 0xFFFFFFFF;  // a byte that starts no UTF-8 character

// One character of the secret: its code point and its bytes.
struct Unit {
    char32_t codePoint;
    std::string_view bytes;
};

// Splits the secret into UTF-8 characters; the units' bytes, put together, give back the whole
// secret. They are views into it, so the secret must outlive them.
std::vector<Unit> Units(std::string_view secret) {
    std::vector<Unit> units;
    for (std::size_t at = 0; at < secret.size();) {
        const auto lead = static_cast<unsigned char>(secret[at]);
        const std::size_t length = lead < 0x80         ? 1
                                   : lead >> 5 == 0x6  ? 2
                                   : lead >> 4 == 0xE  ? 3
                                   : lead >> 3 == 0x1E ? 4
                                                       : 0;
        // The shift leaves the payload bits of the lead byte, and each further byte adds six: for
        // C3 A9, 0xC3 & 0x1F is 3, and 3 << 6 | 0x29 gives 0xE9.
        char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = length != 0 && at + length <= secret.size();
        for (std::size_t i = 1; valid && i < length; ++i) {
            const auto next = static_cast<unsigned char>(secret[at + i]);
            valid = next >> 6 == 0x2;
            codePoint = codePoint << 6 | (next & 0x3F);
        }
        // A broken or cut-off sequence gives up only its first byte, so decoding picks up again at
        // the very next one. Such a byte can still match raw or percent-encoded, but has no JSON
        // form.
        const std::size_t taken = valid ? length : 1;
        units.push_back({valid ? codePoint : kNoCodePoint, secret.substr(at, taken)});
        at += taken;
    }
    return units;
}

// The number that hex digits spell, or -1.
long Hex(std::string_view text, std::size_t at, std::size_t digits) {
    if (at + digits > text.size())
        return -1;
    long value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        const int digit = HexDigitValue(text[at + i]);
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

bool SpellsRaw(std::string_view text, std::size_t at, const Unit& unit) {
    if (at + unit.bytes.size() > text.size())
        return false;
    // Only single bytes are compared without regard to case; a longer character must match byte
    // for byte.
    if (unit.bytes.size() == 1)
        return rtl::ascii::ToUpper(text[at]) == rtl::ascii::ToUpper(unit.bytes[0]);
    return text.substr(at, unit.bytes.size()) == unit.bytes;
}

bool SpellsPercentEncoded(std::string_view text, std::size_t at, const Unit& unit) {
    // Each byte takes three characters of text, so byte i has its "%" at 3 * i. Hex gives -1 for
    // bad or missing digits, which equals no byte.
    for (std::size_t i = 0; i < unit.bytes.size(); ++i) {
        const std::size_t place = at + 3 * i;
        if (place >= text.size() || text[place] != '%' ||
            Hex(text, place + 1, 2) != static_cast<unsigned char>(unit.bytes[i]))
            return false;
    }
    return true;
}

// The length of the JSON escape at `at` that stands for the code point, or 0.
std::size_t JsonEscapeLength(std::string_view text, std::size_t at, char32_t codePoint) {
    if (at + 1 >= text.size() || text[at] != '\\' || codePoint == kNoCodePoint)
        return 0;
    // Pairs of the letter after the backslash and the character it stands for.
    constexpr std::string_view kShort = "\"\"\\\\//b\bf\fn\nr\rt\t";
    for (std::size_t i = 0; i < kShort.size(); i += 2) {
        if (text[at + 1] == kShort[i] && codePoint == static_cast<char32_t>(kShort[i + 1]))
            return 2;
    }
    if (text[at + 1] != 'u')
        return 0;
    if (codePoint < 0x10000)
        return Hex(text, at + 2, 4) == static_cast<long>(codePoint) ? 6 : 0;
    const char32_t offset = codePoint - 0x10000;
    const bool pair = Hex(text, at + 2, 4) == static_cast<long>(0xD800 + (offset >> 10)) &&
                      text.substr(at + 6, 2) == "\\u" &&
                      Hex(text, at + 8, 4) == static_cast<long>(0xDC00 + (offset & 0x3FF));
    return pair ? 12 : 0;
}

// Four places are enough: Spellings adds at most one length for each of its forms, raw,
// percent-encoded, "+" and JSON escape.
struct Lengths {
    std::array<std::size_t, 4> of{};
    std::size_t count = 0;
    void Add(std::size_t length) { of[count++] = length; }
};

// The lengths of text at `at` that spell the unit, in each form that does.
Lengths Spellings(std::string_view text, std::size_t at, const Unit& unit) {
    Lengths lengths;
    if (at >= text.size())
        return lengths;
    if (SpellsRaw(text, at, unit))
        lengths.Add(unit.bytes.size());
    if (SpellsPercentEncoded(text, at, unit))
        lengths.Add(3 * unit.bytes.size());
    if (unit.codePoint == U' ' && text[at] == '+')
        lengths.Add(1);
    if (const std::size_t escape = JsonEscapeLength(text, at, unit.codePoint))
        lengths.Add(escape);
    return lengths;
}

// The length of the spelling of all the units at `at`, or 0. A unit spelt two ways ("%" as
// itself or as "%25") is a branch that is tried again when the other way leads nowhere.
std::size_t SpelledLength(std::string_view text, std::size_t at, const std::vector<Unit>& units) {
    struct Branch {
        std::size_t unit;
        std::size_t at;
        Lengths lengths;
        std::size_t next;
    };
    // The choices still open, latest last; `next` is the first length not yet tried. For the
    // secret "%a" in the text "%25a", "%" fits with length 1 or 3. Length 1 comes first and fails,
    // as "2" is not "a"; the branch then resumes at place 3, where "a" fits, and the result is 4.
    std::vector<Branch> branches;
    std::size_t unit = 0;
    std::size_t place = at;
    while (unit < units.size()) {
        const Lengths lengths = Spellings(text, place, units[unit]);
        if (lengths.count > 1)
            branches.push_back({unit, place, lengths, 1});
        if (lengths.count > 0) {
            place += lengths.of[0];
            ++unit;
            continue;
        }
        if (branches.empty())
            return 0;
        Branch& branch = branches.back();
        unit = branch.unit + 1;
        place = branch.at + branch.lengths.of[branch.next++];
        // A branch leaves the stack with its last length, so the search ends once each choice is
        // used up.
        if (branch.next == branch.lengths.count)
            branches.pop_back();
    }
    return place - at;
}

// Scanning goes on after a masked spelling, so matches do not overlap. The units must not be
// empty: SpelledLength would give 0 everywhere and nothing would be masked.
std::string MaskTextSpellings(std::string_view text, const std::vector<Unit>& units,
                              std::string_view mask) {
    std::string masked;
    masked.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (const std::size_t length = SpelledLength(text, at, units)) {
            masked += mask;
            at += length;
        } else {
            masked += text[at++];
        }
    }
    return masked;
}

// At six bytes the three cores have 8, 6 and 5 characters; shorter secrets give shorter ones,
// which turn up in ordinary text more easily.
constexpr std::size_t kShortestBase64Secret = 6;

bool IsBase64Character(char c) {
    return rtl::ascii::IsLetterOrDigit(c) || c == '+' || c == '/' || c == '-' || c == '_' ||
           c == '=';
}

std::string Base64(std::string_view bytes) {
    // Four characters for each group of three bytes begun, and one more for the terminator that
    // EVP_EncodeBlock writes; the resize drops it again.
    std::string encoded(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                                       reinterpret_cast<const unsigned char*>(bytes.data()),
                                       static_cast<int>(bytes.size()));
    encoded.resize(static_cast<std::size_t>(length));
    return encoded;
}

// The characters of a base64 text that the secret's bytes alone decide, with `lead` bytes of
// other text before it in its first group: those of its whole groups but the ones the lead
// shares.
std::string Base64Core(std::string_view secret, std::size_t lead) {
    const std::string encoded = Base64(std::string(lead, '\0') + std::string(secret));
    // Characters at the start that carry bits of the lead: one lead byte fills the first and part
    // of the second, two reach into the third. The last group counts only if complete, since what
    // follows the secret would change it. Six bytes after a lead of 1 make 7, so two whole groups:
    // 8 - 2 = 6 characters.
    constexpr std::size_t kShared[] = {0, 2, 3};
    const std::size_t end = 4 * ((lead + secret.size()) / 3);
    return encoded.substr(kShared[lead], end - kShared[lead]);
}

// The core must not be empty, as an empty one is found everywhere and the loop would not end.
// Growing the run both ways also takes the text encoded along with the secret, such as an id
// before it. The search resumes behind the mask, so the mask itself is not searched.
void MaskBase64Runs(std::string& text, const std::string& core, std::string_view mask) {
    for (std::size_t at = text.find(core); at != std::string::npos; at = text.find(core, at)) {
        std::size_t begin = at;
        std::size_t end = at + core.size();
        while (begin > 0 && IsBase64Character(text[begin - 1]))
            --begin;
        while (end < text.size() && IsBase64Character(text[end]))
            ++end;
        text.replace(begin, end - begin, mask);
        at = begin + mask.size();
    }
}

}  // namespace

std::string MaskSpellings(std::string_view text, std::string_view secret, std::string_view mask) {
    if (secret.empty())
        return std::string(text);
    std::string masked = MaskTextSpellings(text, Units(secret), mask);
    if (secret.size() < kShortestBase64Secret)
        return masked;
    for (std::size_t lead = 0; lead < 3; ++lead) {
        std::string core = Base64Core(secret, lead);
        MaskBase64Runs(masked, core, mask);
        // The same core in the base64url alphabet, which differs only in these two characters.
        for (char& c : core)
            c = c == '+' ? '-' : c == '/' ? '_' : c;
        MaskBase64Runs(masked, core, mask);
    }
    return masked;
}

}  // namespace net::detail
