// The small text routines: trimming, case rules, replacement flags, and the 1-based positions
// with their clamping.
#include "rtl/strings.h"

#include <gtest/gtest.h>

#include <string>

namespace rtl {
namespace {

// Checks the text helpers by exact result strings; accented letters show which routines fold ASCII
// alone and which fold through Unicode, because a routine limited to ASCII leaves their bytes as
// they are. Single cases stand in plain tests, while replacing and copying run from tables whose
// rows reach one parameterised body through GetParam. The tests share no state and need no order.
// Positions and copy indexes start at 1, with 0 as the answer for a text that is not found.
TEST(CaseConversion, AsciiOnlyOrThroughUnicode) {
    EXPECT_EQ(UpperCase("ação abc"), "AçãO ABC");
    EXPECT_EQ(LowerCase("AÇÃO ABC"), "aÇÃo abc");
    EXPECT_EQ(AnsiUpperCase("ação abc"), "AÇÃO ABC");
    EXPECT_EQ(AnsiLowerCase("AÇÃO ABC"), "ação abc");
}

TEST(Trim, RemovesBlanksAndControlCharacters) {
    EXPECT_EQ(Trim(" \t\r\n ação \x01"), "ação");
    EXPECT_EQ(TrimLeft("  a b  "), "a b  ");
    EXPECT_EQ(TrimRight("  a b  "), "  a b");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(Trim(""), "");
}

TEST(CompareText, IgnoresAsciiCaseOnly) {
    EXPECT_TRUE(SameText("Compra", "cOMPRA"));
    // Only A to Z fold here, so the differing bytes of ç and Ç make these two texts unequal.
    EXPECT_FALSE(SameText("ação", "AÇÃO"));
    EXPECT_EQ(CompareText("abc", "ABD"), -1);
    EXPECT_EQ(CompareText("b", "A"), 1);
    EXPECT_EQ(CompareText("ab", "AB"), 0);
    // A text that is the beginning of the other sorts before it; like the results above, the
    // answer is exactly -1, not just a negative number.
    EXPECT_EQ(CompareText("ab", "abc"), -1);
}

struct ReplaceCase {
    std::string name;
    std::string text, oldPattern, newPattern;
    TReplaceFlags flags;
    std::string expected;
};

class StringReplaceTest : public testing::TestWithParam<ReplaceCase> {};

TEST_P(StringReplaceTest, Replaces) {
    const auto& c = GetParam();
    EXPECT_EQ(StringReplace(c.text, c.oldPattern, c.newPattern, c.flags), c.expected);
}

// Replacing goes on after the inserted text, never inside it: "aa" with a becoming aa gives "aaaa"
// and ends. An empty pattern matches nowhere. Unlike CompareText, rfIgnoreCase folds accents too,
// and without rfReplaceAll it still stops at the first match.
INSTANTIATE_TEST_SUITE_P(
    Flags, StringReplaceTest,
    testing::Values(
        ReplaceCase{"FirstOnly", "a-b-c", "-", "+", {}, "a+b-c"},
        ReplaceCase{"All", "a-b-c", "-", "+", rfReplaceAll, "a+b+c"},
        ReplaceCase{"CaseSensitiveMisses", "Ação ação", "AÇÃO", "x", rfReplaceAll, "Ação ação"},
        ReplaceCase{"IgnoreCaseKeepsTheRest", "Ação e AÇÃO", "ação", "x", rfIgnoreCase, "x e AÇÃO"},
        ReplaceCase{"IgnoreCaseAll", "Ação e AÇÃO", "ação", "x", rfReplaceAll | rfIgnoreCase,
                    "x e x"},
        ReplaceCase{"NewContainsOld", "aa", "a", "aa", rfReplaceAll, "aaaa"},
        ReplaceCase{"RemovePattern", "1.234.567", ".", "", rfReplaceAll, "1234567"},
        ReplaceCase{"EmptyPattern", "abc", "", "x", rfReplaceAll, "abc"},
        ReplaceCase{"NotFound", "abc", "z", "x", rfReplaceAll, "abc"}),
    [](const auto& info) { return info.param.name; });

TEST(Pos, IsOneBasedAndZeroWhenAbsent) {
    // The first match counts, even inside a word: "de" is found in "ordem" at 3, not as the word
    // at 7.
    EXPECT_EQ(Pos("de", "ordem de compra"), 3u);
    EXPECT_EQ(Pos("compra", "ordem de compra"), 10u);
    EXPECT_EQ(Pos("o", "ordem"), 1u);
    EXPECT_EQ(Pos("x", "ordem"), 0u);
    EXPECT_EQ(Pos("", "ordem"), 0u);
}

struct CopyCase {
    std::string name;
    long long index, count;
    std::string expected;
};

class CopyTest : public testing::TestWithParam<CopyCase> {};

TEST_P(CopyTest, ClampsToTheText) {
    EXPECT_EQ(Copy("compra", GetParam().index, GetParam().count), GetParam().expected);
}

// An index below 1 is raised to 1 before the count applies, so -5 with 3 gives "com" and loses
// nothing to the missing positions. Index 7 is just past the six letters.
INSTANTIATE_TEST_SUITE_P(
    Ranges, CopyTest,
    testing::Values(CopyCase{"Middle", 2, 3, "omp"}, CopyCase{"FromStart", 1, 2, "co"},
                    CopyCase{"CountPastEnd", 4, 100, "pra"},
                    CopyCase{"IndexZeroCountsFromOne", 0, 2, "co"},
                    CopyCase{"NegativeIndex", -5, 3, "com"}, CopyCase{"IndexPastEnd", 7, 1, ""},
                    CopyCase{"ZeroCount", 2, 0, ""}, CopyCase{"NegativeCount", 2, -1, ""}),
    [](const auto& info) { return info.param.name; });

TEST(QuotedStr, DoublesInnerQuotes) {
    EXPECT_EQ(QuotedStr("D'Ávila"), "'D''Ávila'");
    EXPECT_EQ(QuotedStr(""), "''");
    EXPECT_EQ(AnsiQuotedStr("a\"b", '"'), "\"a\"\"b\"");
}

TEST(StartsEndsContainsText, IgnoreCaseThroughUnicode) {
    EXPECT_TRUE(StartsText("AÇÃ", "ação"));
    // The sought text comes first and may be longer than the text searched, which is simply no
    // match.
    EXPECT_FALSE(StartsText("ação!", "ação"));
    EXPECT_TRUE(EndsText("ÇÃO", "ação"));
    EXPECT_FALSE(EndsText("x", "ação"));
    EXPECT_TRUE(ContainsText("ordem de COMPRA", "compra"));
    EXPECT_FALSE(ContainsText("compra", "ordem de compra"));
    // An empty beginning matches, although Pos reports 0 for an empty pattern.
    EXPECT_TRUE(StartsText("", "abc"));
}

}  // namespace
}  // namespace rtl
