// Where a text spells a secret, however an exchange wrote it. A bank's answer may echo the
// client secret "a b&c" as it came or in its own encoding, and every form has to go:
//   a b&c   A B&C   a+b%26c   a%20b%26C   a\u0020b\u0026c   YSBiJmM=   aWQ6YSBiJmM= ("id:a b&c")
// - each character as itself (ASCII letters in either case), percent-encoded (each byte of a
//   UTF-8 character, the hex digits in either case), a blank as "+", or JSON-escaped ("\u00e9",
//   "\/", "\"", "\\", "\n"), each character in any of these independently;
// - base64 or base64url of any text that holds the secret (the secret alone, the "id:secret" of
//   Basic authentication, a whole form): at each of the three places the secret's first byte can
//   take in a group of three, the characters its bytes alone decide. A secret shorter than six
//   bytes has too few of them to be told from other text, and is taken out in the first forms
//   only. The whole run of base64 characters around such a place goes, padding included.
#pragma once

#include <string>
#include <string_view>

namespace net::detail {

// The text with every spelling of the secret replaced by the mask.
std::string MaskSpellings(std::string_view text, std::string_view secret, std::string_view mask);

}  // namespace net::detail
