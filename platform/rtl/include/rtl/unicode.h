// UTF-8 text by code point, for the database engine's UPPER, LOWER, LENGTH and SUBSTR and for
// the case-insensitive text routines. Malformed bytes are never an error: each one counts as one
// character and passes through unchanged, so "a\xFF" upper-cases to "A\xFF" and has length 2.
// Utf8Decode keeps such a byte b as the lone surrogate U+DC00+b, which Utf8Encode writes back as
// the same byte, so decoding and encoding any byte string returns it unchanged.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rtl {

// Case maps the one-to-one letter pairs of ASCII, Latin-1 Supplement and Latin Extended-A
// ("ação" <-> "AÇÃO", "ñ" <-> "Ñ"); letters without a single partner there, such as ß and ÿ,
// stay as they are.
std::string Utf8Upper(std::string_view text);
std::string Utf8Lower(std::string_view text);
char32_t UnicodeUpper(char32_t codePoint);
char32_t UnicodeLower(char32_t codePoint);

std::size_t Utf8Length(std::string_view text);  // in code points
// Up to count code points starting at firstCodePoint (0-based); empty past the end.
std::string Utf8Substr(std::string_view text, std::size_t firstCodePoint, std::size_t count);

std::u32string Utf8Decode(std::string_view text);
// Code points that UTF-8 cannot hold (other surrogates, beyond U+10FFFF) become U+FFFD.
std::string Utf8Encode(std::u32string_view codePoints);

}  // namespace rtl
