// Text routines. Searching without regard to case upper-cases both texts and searches the copies:
// every case pair that Utf8Upper maps has the same UTF-8 length in both cases, so a byte offset in
// the upper-cased copy is the same offset in the original.
#include "rtl/strings.h"

#include <algorithm>

#include "rtl/ascii.h"
#include "rtl/unicode.h"

namespace rtl {

std::string UpperCase(std::string_view text) {
    // Changes ASCII letters only; AnsiUpperCase is the one that goes through the UTF-8 case
    // mapping.
    return ascii::Upper(text);
}

std::string LowerCase(std::string_view text) {
    return ascii::Lower(text);
}

std::string AnsiUpperCase(std::string_view text) {
    return Utf8Upper(text);
}

std::string AnsiLowerCase(std::string_view text) {
    return Utf8Lower(text);
}

std::string Trim(std::string_view text) {
    // TrimRight's result lives until the end of the full expression, so the view TrimLeft takes of
    // it stays valid.
    return TrimLeft(TrimRight(text));
}

std::string TrimLeft(std::string_view text) {
    const auto first = std::find_if_not(text.begin(), text.end(), ascii::IsBlank);
    return std::string(first, text.end());
}

std::string TrimRight(std::string_view text) {
    const auto last = std::find_if_not(text.rbegin(), text.rend(), ascii::IsBlank);
    // base() of the reverse iterator points just after the last non-blank, or at the beginning
    // when all is blank, which gives an empty text.
    return std::string(text.begin(), last.base());
}

bool SameText(std::string_view a, std::string_view b) {
    return CompareText(a, b) == 0;
}

int CompareText(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        // Compared as unsigned, so bytes of 0x80 and above sort after ASCII whether or not char is
        // signed. Only ASCII letters are folded: "É" and "é" differ here.
        const auto x = static_cast<unsigned char>(ascii::ToUpper(a[i]));
        const auto y = static_cast<unsigned char>(ascii::ToUpper(b[i]));
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    // When one text begins with the other, the shorter comes first.
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

std::string StringReplace(std::string_view text, std::string_view oldPattern,
                          std::string_view newPattern, TReplaceFlags flags) {
    // An empty pattern would be found again at the same place without end.
    if (oldPattern.empty()) {
        return std::string(text);
    }
    const bool ignoreCase = flags.Contains(rfIgnoreCase);
    const std::string foldedText = ignoreCase ? Utf8Upper(text) : std::string();
    const std::string foldedPattern = ignoreCase ? Utf8Upper(oldPattern) : std::string();
    const std::string_view searched = ignoreCase ? std::string_view(foldedText) : text;
    const std::string_view pattern = ignoreCase ? std::string_view(foldedPattern) : oldPattern;
    std::string out;
    std::size_t from = 0;
    for (std::size_t found = searched.find(pattern); found != std::string_view::npos;
         found = searched.find(pattern, from)) {
        // The offsets come from the searched copy but the text from the original, so what isn't
        // replaced keeps its case.
        out.append(text, from, found - from);
        out += newPattern;
        // The search goes on after the match, and the new text is never searched: replacing "aa"
        // with "b" in "aaa" gives "ba".
        from = found + pattern.size();
        if (!flags.Contains(rfReplaceAll)) {
            break;
        }
    }
    out.append(text, from);
    return out;
}

std::size_t Pos(std::string_view sub, std::string_view text) {
    // Positions count bytes from 1, which leaves 0 for "not found"; an empty `sub` counts as not
    // found.
    const std::size_t found = sub.empty() ? std::string_view::npos : text.find(sub);
    return found == std::string_view::npos ? 0 : found + 1;
}

std::string Copy(std::string_view text, long long index, long long count) {
    // An index below 1 is taken as 1 without shortening the count: Copy("abcdef", -2, 3) gives
    // "abc".
    const long long first = std::max(index, 1LL) - 1;
    const auto size = static_cast<long long>(text.size());
    if (count <= 0 || first >= size) {
        return {};
    }
    // The count is held against what remains, not added to `first`, so a huge count can't
    // overflow.
    return std::string(text.substr(first, std::min(count, size - first)));
}

std::string AnsiQuotedStr(std::string_view text, char quote) {
    std::string out(1, quote);
    for (const char c : text) {
        out += c;
        // A quote inside is doubled, as TStringList's parser expects: it's becomes 'it''s'.
        if (c == quote) {
            out += quote;
        }
    }
    out += quote;
    return out;
}

std::string QuotedStr(std::string_view text) {
    return AnsiQuotedStr(text, '\'');
}

bool StartsText(std::string_view subText, std::string_view text) {
    // An empty `subText` matches any text here and in the two functions below, unlike in Pos.
    return Utf8Upper(text).starts_with(Utf8Upper(subText));
}

bool EndsText(std::string_view subText, std::string_view text) {
    return Utf8Upper(text).ends_with(Utf8Upper(subText));
}

bool ContainsText(std::string_view text, std::string_view subText) {
    return Utf8Upper(text).find(Utf8Upper(subText)) != std::string::npos;
}

}  // namespace rtl
