// UTF-8 by code point: case pairs of the Latin blocks, and malformed bytes that pass through
// without an error and without reading past the end.
#include "rtl/unicode.h"

#include <gtest/gtest.h>

#include <string>

namespace rtl {
namespace {

// Checks UTF-8 text handled by code point, for well-formed and malformed input alike. Case pairs
// run through both directions from one table, and letters that must not change have a test of
// their own. Each malformed row feeds three tests, on upper-casing, length and the round trip
// through Utf8Decode and Utf8Encode, which together hold one rule: a bad byte is one character and
// comes out unchanged. Cutting follows the same rule, with indexes from 0.
struct CaseMappingCase {
    std::string name;
    std::string lower;
    std::string upper;
};

class CaseMappingTest : public testing::TestWithParam<CaseMappingCase> {};

TEST_P(CaseMappingTest, UpperCases) {
    EXPECT_EQ(Utf8Upper(GetParam().lower), GetParam().upper);
}

// The rows of UpperCases are run backwards here, so a pair belongs in the table only if it maps
// both ways.
TEST_P(CaseMappingTest, LowerCases) {
    EXPECT_EQ(Utf8Lower(GetParam().upper), GetParam().lower);
}

// In Latin Extended-A the capital is the even code point in some runs (Ā U+0100, ā U+0101) and the
// odd one in others (Ĺ U+0139, ĺ U+013A), so a single parity rule would fail one of the two rows.
// The signs × U+00D7 and ÷ U+00F7 lie 0x20 apart, just as À and à do, yet are not a pair.
INSTANTIATE_TEST_SUITE_P(
    Pairs, CaseMappingTest,
    testing::Values(CaseMappingCase{"Ascii", "ordem de compra 42", "ORDEM DE COMPRA 42"},
                    CaseMappingCase{"PortugueseAccents", "ação é ônibus à", "AÇÃO É ÔNIBUS À"},
                    CaseMappingCase{"SpanishEnye", "niño", "NIÑO"},
                    CaseMappingCase{"LatinOneEdges", "àþ", "ÀÞ"},
                    CaseMappingCase{"ExtendedAEvenUpper", "āčőš", "ĀČŐŠ"},
                    CaseMappingCase{"ExtendedAOddUpper", "ĺňźž", "ĹŇŹŽ"},
                    CaseMappingCase{"MultiplyAndDivideSigns", "×÷", "×÷"},
                    CaseMappingCase{"Empty", "", ""}),
    [](const auto& info) { return info.param.name; });

TEST(CaseMapping, LettersWithoutAPartnerStay) {
    // The Unicode capital of ÿ is Ÿ, U+0178, outside Latin-1; this mapping leaves both letters
    // alone, here and in the next check.
    EXPECT_EQ(Utf8Upper("ßÿµ"), "ßÿµ");
    EXPECT_EQ(Utf8Lower("ŸİĸŉſΩ"), "ŸİĸŉſΩ");
    EXPECT_EQ(Utf8Upper("ıĸ"), "ıĸ");
    // The final 0xC3 announces a second byte that is not there; it must be kept without looking
    // beyond the end.
    EXPECT_EQ(Utf8Lower("Ç\xFFÑ\xC3"), "ç\xFFñ\xC3");
}

struct MalformedCase {
    std::string name;
    std::string text;
    std::string upper;
    std::size_t length;
};

class MalformedTest : public testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedTest, UpperKeepsTheBadBytes) {
    EXPECT_EQ(Utf8Upper(GetParam().text), GetParam().upper);
}

TEST_P(MalformedTest, CountsEachBadByteAsOneCharacter) {
    EXPECT_EQ(Utf8Length(GetParam().text), GetParam().length);
}

// A bad byte must stay distinguishable from a real code point after decoding: a lone 0xE7 has to
// return as that byte, whereas U+00E7 is written as the two bytes of ç.
TEST_P(MalformedTest, DecodeAndEncodeGiveTheBytesBack) {
    EXPECT_EQ(Utf8Encode(Utf8Decode(GetParam().text)), GetParam().text);
    EXPECT_EQ(Utf8Decode(GetParam().text).size(), GetParam().length);
}

// Bytes of the right shape can still be invalid: C0 AF is an overlong slash, ED A0 80 would be the
// surrogate U+D800 and F4 90 80 80 would be U+110000, so they count as 2, 3 and 4 characters.
// After a broken lead byte, reading resumes at the very next byte, which is why the z following
// 0xC3 is still upper-cased.
INSTANTIATE_TEST_SUITE_P(
    Bytes, MalformedTest,
    testing::Values(MalformedCase{"Latin1ByteNotUtf8", "a\xE7\xE3o", "A\xE7\xE3O", 4},
                    MalformedCase{"StrayContinuation", "\x80z", "\x80Z", 2},
                    MalformedCase{"TruncatedAtEnd", "ab\xC3", "AB\xC3", 3},
                    MalformedCase{"TruncatedThreeByteAtEnd", "x\xE2\x82", "X\xE2\x82", 3},
                    MalformedCase{"LeadFollowedByAscii", "\xC3z", "\xC3Z", 2},
                    MalformedCase{"OverlongSlash", "\xC0\xAF", "\xC0\xAF", 2},
                    MalformedCase{"OverlongThreeByte", "\xE0\x80\xAF", "\xE0\x80\xAF", 3},
                    MalformedCase{"EncodedSurrogate", "\xED\xA0\x80", "\xED\xA0\x80", 3},
                    MalformedCase{"BeyondUnicode", "\xF4\x90\x80\x80", "\xF4\x90\x80\x80", 4},
                    MalformedCase{"ValidAroundInvalid", "ç\xFFñ", "Ç\xFFÑ", 3}),
    [](const auto& info) { return info.param.name; });

TEST(Utf8Length, CountsCodePointsNotBytes) {
    EXPECT_EQ(Utf8Length("ação"), 4u);
    // Three bytes and four bytes make two code points.
    EXPECT_EQ(Utf8Length("€𝄞"), 2u);
    EXPECT_EQ(Utf8Length(""), 0u);
}

struct SubstrCase {
    std::string name;
    std::string text;
    std::size_t first;
    std::size_t count;
    std::string expected;
};

class SubstrTest : public testing::TestWithParam<SubstrCase> {};

TEST_P(SubstrTest, CutsOnCodePoints) {
    const auto& c = GetParam();
    EXPECT_EQ(Utf8Substr(c.text, c.first, c.count), c.expected);
}

// Unlike rtl::Copy, the first index is 0. A start at or past the end gives an empty text, and a
// count too large stops at the end: from 2, "ação" leaves "ão".
INSTANTIATE_TEST_SUITE_P(
    Cuts, SubstrTest,
    testing::Values(SubstrCase{"FromStart", "ação", 0, 2, "aç"},
                    SubstrCase{"Middle", "ação", 1, 2, "çã"},
                    SubstrCase{"CountBeyondEnd", "ação", 2, 99, "ão"},
                    SubstrCase{"StartAtEnd", "ação", 4, 1, ""},
                    SubstrCase{"StartPastEnd", "ação", 9, 1, ""},
                    SubstrCase{"ZeroCount", "ação", 1, 0, ""},
                    SubstrCase{"FourByteCharacter", "a𝄞b", 1, 1, "𝄞"},
                    SubstrCase{"BadByteIsOneCharacter", "a\xFF\xC3", 1, 1, "\xFF"},
                    SubstrCase{"TruncatedTailIsKept", "ab\xE2\x82", 2, 5, "\xE2\x82"}),
    [](const auto& info) { return info.param.name; });

TEST(Utf8Encode, WritesEveryLengthAndReplacesWhatUtf8CannotHold) {
    EXPECT_EQ(Utf8Encode(U"A\u00E7\u20AC\U0001D11E"), "Aç€𝄞");
    // Given as numbers because a character literal may not name a surrogate; each of the two
    // values becomes one U+FFFD.
    EXPECT_EQ(Utf8Encode(std::u32string{0xD800, 0x110000}), "\uFFFD\uFFFD");
    EXPECT_EQ(Utf8Decode("ç€"), U"ç€");
}

}  // namespace
}  // namespace rtl
