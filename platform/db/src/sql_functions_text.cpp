// Text functions by character (code point), never by byte: SUBSTR('ação', 2, 2) is "çã" and
// LENGTH('ação') is 4. Positions below one count from the end where the server does so.
#include <algorithm>
#include <cstdint>

#include "convert.h"
#include "error_internal.h"
#include "rtl/unicode.h"
#include "sql_functions_internal.h"
#include "text_case.h"

namespace db {
namespace {

// One element per character, so that sizes and indexes in the functions below count characters.
std::u32string codePoints(const SqlArgs& a, int i) {
    return rtl::Utf8Decode(a.text(i));
}

Value textValue(std::u32string_view codePoints) {
    return Value(rtl::Utf8Encode(codePoints));
}

// LPAD and RPAD: the result has exactly the wanted number of characters, whether the text must
// grow or shrink. A length below 1 gives NULL.
Value pad(const SqlArgs& a, bool left) {
    const std::u32string text = codePoints(a, 0);
    const std::int64_t length = a.integer(1);
    if (length < 1)
        return Value();
    // No text is longer than the server's largest VARCHAR2.
    const auto wanted = static_cast<std::size_t>(std::min<std::int64_t>(length, 32767));
    // A text that is too long loses its end on either side's padding: LPAD('abcdef', 3) is 'abc'.
    // Returning here also keeps the unsigned subtraction below from wrapping.
    if (text.size() >= wanted)
        return textValue(std::u32string_view(text).substr(0, wanted));
    const std::u32string filler = a.count() > 2 ? codePoints(a, 2) : U" ";
    std::u32string padding;
    // Whole copies of the filler are added until the gap is covered, then the surplus is cut.
    // LPAD('7', 6, 'ab') has a gap of 5, collects 'ababab', keeps 'ababa' and returns 'ababa7'.
    while (padding.size() < wanted - text.size())
        padding += filler;
    padding.resize(wanted - text.size());
    return textValue(left ? padding + text : text + padding);
}

// Bit flags: Both is Leading and Trailing together, and trimSet tests each bit on its own.
enum Sides { Leading = 1, Trailing = 2, Both = 3 };

// The set is a collection of characters, not a sequence: trimming 'xyxabc' on the left with 'xy'
// leaves 'abc'. The kept part is [first, last); when every character is in the set the two meet
// and the result is an empty text.
Value trimSet(const std::u32string& text, std::u32string_view set, int sides) {
    std::size_t first = 0, last = text.size();
    if (sides & Leading) {
        while (first < last && set.find(text[first]) != std::u32string_view::npos)
            ++first;
    }
    if (sides & Trailing) {
        while (last > first && set.find(text[last - 1]) != std::u32string_view::npos)
            --last;
    }
    return textValue(std::u32string_view(text).substr(first, last - first));
}

// LTRIM and RTRIM remove spaces when the call names no set.
Value trimSides(const SqlArgs& a, int sides) {
    const std::u32string set = a.count() > 1 ? codePoints(a, 1) : U" ";
    return trimSet(codePoints(a, 0), set, sides);
}

// Start of the occurrence-th match of needle, searching forward from start, or backwards
// from it (the match may begin at start); npos when there is none.
std::size_t findOccurrence(std::u32string_view text, std::u32string_view needle, std::size_t start,
                           bool backwards, std::int64_t occurrence) {
    // Must come before the subtraction, which is unsigned and would wrap for a needle longer than
    // the text.
    if (needle.size() > text.size())
        return std::u32string_view::npos;
    const std::size_t lastStart = text.size() - needle.size();
    // Going backwards, a start too near the end moves back to the last place where the needle
    // fits: for 'ab' in 'abcab' from index 4 the search begins at 3. Going forward, such a start
    // can find nothing.
    std::size_t at = std::min(start, lastStart);
    if (!backwards && start > lastStart)
        return std::u32string_view::npos;
    for (;;) {
        // The search moves one character at a time even after a match, so overlapping matches
        // count: INSTR('aaa', 'aa', 1, 2) is 2.
        if (text.substr(at, needle.size()) == needle && --occurrence == 0)
            return at;
        if (backwards) {
            // Checked before the decrement, because an unsigned index cannot go below zero.
            if (at == 0)
                return std::u32string_view::npos;
            --at;
        } else {
            if (at == lastStart)
                return std::u32string_view::npos;
            ++at;
        }
    }
}

}  // namespace

Value oraUpper(const SqlArgs& a) {
    return Value(rtl::Utf8Upper(a.text(0)));
}

Value oraLower(const SqlArgs& a) {
    return Value(rtl::Utf8Lower(a.text(0)));
}

Value oraInitcap(const SqlArgs& a) {
    return Value(initCap(a.text(0)));
}

Value oraSubstr(const SqlArgs& a) {
    const std::u32string text = codePoints(a, 0);
    const auto size = static_cast<std::int64_t>(text.size());
    std::int64_t position = a.integer(1);
    if (position == 0)
        position = 1;
    // Turns a position counted from the end into one from the start: SUBSTR('ação', -2) has -2 + 4
    // + 1 = 3 and gives "ão". One that reaches before the first character stays below 1 and gives
    // NULL.
    if (position < 0)
        position += size + 1;
    if (position < 1 || position > size)
        return Value();
    std::int64_t length = size - position + 1;
    if (a.count() > 2) {
        // The length asked for is capped by what remains from the position on; zero or less gives
        // NULL.
        length = std::min(length, a.integer(2));
        if (length < 1)
            return Value();
    }
    return textValue(std::u32string_view(text).substr(position - 1, length));
}

Value oraInstr(const SqlArgs& a) {
    const std::u32string text = codePoints(a, 0), needle = codePoints(a, 1);
    const std::int64_t position = a.count() > 2 ? a.integer(2) : 1;
    const std::int64_t occurrence = a.count() > 3 ? a.integer(3) : 1;
    if (occurrence < 1)
        throw errors::oraError<1428>(std::to_string(occurrence));
    const auto size = static_cast<std::int64_t>(text.size());
    // A start of 0, or one outside the text in either direction, finds nothing and is no error.
    if (position == 0 || position > size || -position > size)
        return Value(std::int64_t{0});
    const bool backwards = position < 0;
    // From the SQL position to a zero-based index. INSTR('banana', 'a', -1, 2) starts at 6 - 1 =
    // 5, matches there and again at 3, and returns 4.
    const auto start = static_cast<std::size_t>(backwards ? size + position : position - 1);
    const std::size_t found = findOccurrence(text, needle, start, backwards, occurrence);
    return Value(static_cast<std::int64_t>(found == std::u32string::npos ? 0 : found + 1));
}

// A text's characters, a BLOB's bytes.
Value oraLength(const SqlArgs& a) {
    // Anything neither text nor BLOB is measured as printed, so the number 0.5 has length 2.
    if (!a.isText(0)) {
        const Value v = a.value(0);
        if (v.kind() == ValueKind::Blob)
            return Value(static_cast<std::int64_t>(v.bytes().size()));
    }
    return Value(static_cast<std::int64_t>(rtl::Utf8Length(a.text(0))));
}

Value oraLpad(const SqlArgs& a) {
    return pad(a, true);
}

Value oraRpad(const SqlArgs& a) {
    return pad(a, false);
}

// Arguments are the text, the mode and the trim character. Mode "L" trims the start, "T" the end,
// and any other value both. A set that is not exactly one character is ORA-30001.
Value oraTrim(const SqlArgs& a) {
    const std::u32string set = codePoints(a, 2);
    if (set.size() != 1)
        throw errors::oraError<30001>();
    const std::string mode = a.text(1);
    const int sides = mode == "L" ? Leading : mode == "T" ? Trailing : Both;
    return trimSet(codePoints(a, 0), set, sides);
}

Value oraLtrim(const SqlArgs& a) {
    return trimSides(a, Leading);
}

Value oraRtrim(const SqlArgs& a) {
    return trimSides(a, Trailing);
}

// NULL text gives NULL; a NULL search leaves the text as it is; a NULL or missing
// replacement removes every match.
Value oraReplace(const SqlArgs& a) {
    if (a.isNull(0))
        return Value();
    std::string text = a.text(0);
    if (a.isNull(1))
        return Value(std::move(text));
    const std::string search = a.text(1);
    const std::string replacement = a.count() > 2 && !a.isNull(2) ? a.text(2) : "";
    std::string out;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(search, from)) != std::string::npos;
         from = at + search.size()) {
        // The next search starts after the match, so replaced text is not searched again:
        // REPLACE('aaa', 'aa', 'a') is 'aa'.
        out.append(text, from, at - from).append(replacement);
    }
    out.append(text, from);
    return Value(std::move(out));
}

Value oraChr(const SqlArgs& a) {
    const std::int64_t code = a.integer(0);
    // Surrogates and values above 0x10FFFF are not characters and have no valid UTF-8 form.
    if (code < 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        throw errors::oraError<1428>(numberToText(a.number(0), a.nls()));
    }
    return textValue(std::u32string(1, static_cast<char32_t>(code)));
}

// The code point of the first character, not its first byte: ASCII('ç') is 231.
Value oraAscii(const SqlArgs& a) {
    return Value(static_cast<std::int64_t>(codePoints(a, 0).front()));
}

// Each character of from becomes the one at the same place in to; those beyond the end of
// to are removed. The first mapping of a character wins.
Value oraTranslate(const SqlArgs& a) {
    const std::u32string text = codePoints(a, 0), from = codePoints(a, 1), to = codePoints(a, 2);
    std::u32string out;
    for (char32_t c : text) {
        // The first match in from decides: TRANSLATE('banana', 'an', 'o') turns each a into o,
        // drops each n and gives 'booo'.
        const std::size_t at = from.find(c);
        if (at == std::u32string::npos) {
            out += c;
        } else if (at < to.size()) {
            out += to[at];
        }
    }
    return textValue(out);
}

}  // namespace db
