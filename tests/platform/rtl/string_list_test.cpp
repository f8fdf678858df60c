// TStringList: lines of text, comma and delimited text with quotes, name=value lines (values
// holding "=", duplicate names, removal by an empty value) and the sorted mode with duplicates.
#include "rtl/string_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rtl {
namespace {

// Drives TStringList through its public calls and compares whole lists, copied out into vectors so
// that a failure prints all the lines. Tables cover the text forms: splitting lines, parsing comma
// text, and writing it so that it reads back to the same items. The other tests fill a list first
// and then switch on a mode such as sorting, case sensitivity or another separator, because these
// settings also change how lines already present are found or ordered.
std::vector<std::string> Items(const TStringList& list) {
    std::vector<std::string> items;
    for (int i = 0; i < list.Count(); ++i) {
        items.push_back(list[i]);
    }
    return items;
}

// Adds to a list in its default, unsorted state, so the given order and any duplicates stay until
// a test changes the mode.
TStringList ListOf(std::initializer_list<std::string> items) {
    TStringList list;
    for (const std::string& item : items) {
        list.Add(item);
    }
    return list;
}

using Lines = std::vector<std::string>;

// Shared by the line-break and the comma-text tables: `items` is what `text` must split into.
struct SplitCase {
    std::string name;
    std::string text;
    Lines items;
};

class SetTextTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SetTextTest, SplitsOnEveryLineBreak) {
    TStringList list;
    list.SetText(GetParam().text);
    EXPECT_EQ(Items(list), GetParam().items);
}

// A break ends a line instead of separating two, so "a\nb\n" has two lines and "\n" has one empty
// line. A return followed by a line feed counts as one break, but in the opposite order they are
// two, with an empty line between.
INSTANTIATE_TEST_SUITE_P(
    Lines, SetTextTest,
    testing::Values(SplitCase{"Empty", "", {}}, SplitCase{"OneLine", "a", {"a"}},
                    SplitCase{"FinalBreakAddsNothing", "a\nb\n", {"a", "b"}},
                    SplitCase{"WindowsBreaks", "a\r\nb\r\n", {"a", "b"}},
                    SplitCase{"OldMacBreaks", "a\rb", {"a", "b"}},
                    SplitCase{"MixedBreaks", "a\r\n\nb\rc", {"a", "", "b", "c"}},
                    SplitCase{"OnlyABreak", "\n", {""}},
                    SplitCase{"LineFeedThenReturnIsTwoBreaks", "a\n\rb", {"a", "", "b"}},
                    SplitCase{"BlanksKept", " a \n", {" a "}}),
    [](const auto& info) { return info.param.name; });

TEST(TStringListText, FollowsEveryLineWithALineFeed) {
    EXPECT_EQ(ListOf({"a", "", "b"}).Text(), "a\n\nb\n");
    // Because the last line also gets a line feed, a list with one empty line and a list with none
    // give different texts.
    EXPECT_EQ(TStringList().Text(), "");
}

class SetCommaTextTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SetCommaTextTest, ParsesLikeTheClassLibrary) {
    TStringList list;
    list.SetCommaText(GetParam().text);
    EXPECT_EQ(Items(list), GetParam().items);
}

// Blanks outside quotes separate items as commas do, and blanks around a comma merge into it. A
// comma at the end opens one more, empty item. A closing quote ends its item, so "a"b is two
// items, and a quote left open runs to the end of the text.
INSTANTIATE_TEST_SUITE_P(
    Items, SetCommaTextTest,
    testing::Values(SplitCase{"Empty", "", {}}, SplitCase{"Plain", "a,b,c", {"a", "b", "c"}},
                    SplitCase{"BlanksSeparateToo", "a b,c", {"a", "b", "c"}},
                    SplitCase{"BlanksAroundCommas", " a , b ", {"a", "b"}},
                    SplitCase{"QuotedBlank", "\"b c\",d", {"b c", "d"}},
                    SplitCase{"QuotedComma", "\"1,5\",2", {"1,5", "2"}},
                    SplitCase{"DoubledQuote", "\"say \"\"hi\"\"\"", {"say \"hi\""}},
                    SplitCase{"EmptyBetweenCommas", "a,,b", {"a", "", "b"}},
                    SplitCase{"QuotedEmpty", "\"\",x", {"", "x"}},
                    SplitCase{"TrailingComma", "a,", {"a", ""}},
                    SplitCase{"TextAfterQuote", "\"a\"b,c", {"a", "b", "c"}},
                    SplitCase{"UnclosedQuote", "\"a,b", {"a,b"}}),
    [](const auto& info) { return info.param.name; });

struct JoinCase {
    std::string name;
    Lines items;
    std::string text;
};

class CommaTextTest : public testing::TestWithParam<JoinCase> {};

TEST_P(CommaTextTest, QuotesWhatWouldNotReadBack) {
    TStringList list;
    for (const std::string& item : GetParam().items) {
        list.Add(item);
    }
    EXPECT_EQ(list.CommaText(), GetParam().text);
    // The written text is also parsed again, so quoting that is missing where it is needed shows
    // as different items.
    TStringList back;
    back.SetCommaText(list.CommaText());
    EXPECT_EQ(Items(back), GetParam().items);
}

// A lone empty item has to be quoted, since the empty text means no items. Control characters are
// quoted like blanks, but the bytes of "ação" above 127 are not, as they would be if compared as
// negative signed characters.
INSTANTIATE_TEST_SUITE_P(Items, CommaTextTest,
                         testing::Values(JoinCase{"Plain", {"a", "b"}, "a,b"},
                                         JoinCase{"Blank", {"b c"}, "\"b c\""},
                                         JoinCase{"Comma", {"1,5"}, "\"1,5\""},
                                         JoinCase{"Quote", {"a\"b"}, "\"a\"\"b\""},
                                         JoinCase{"ControlCharacter", {"a\tb"}, "\"a\tb\""},
                                         JoinCase{"EmptyItem", {"a", "", "b"}, "a,\"\",b"},
                                         JoinCase{"OnlyAnEmptyItem", {""}, "\"\""},
                                         JoinCase{"NoItems", {}, ""},
                                         JoinCase{"NonAsciiNotQuoted", {"ação"}, "ação"}),
                         [](const auto& info) { return info.param.name; });

TEST(TStringListDelimitedText, UsesDelimiterQuoteAndStrictness) {
    TStringList list;
    list.SetDelimiter(';');
    list.SetQuoteChar('\'');
    list.SetDelimitedText("a b;'c;d';e");
    // Without strictness a blank still separates beside the chosen delimiter, so "a b" becomes two
    // items.
    EXPECT_EQ(Items(list), (Lines{"a", "b", "c;d", "e"}));
    list.SetStrictDelimiter(true);
    list.SetDelimitedText(" a b ;'c;d';;e");
    EXPECT_EQ(Items(list), (Lines{" a b ", "c;d", "", "e"}));
    // Blanks need no quotes here, because strict reading splits at the delimiter alone.
    EXPECT_EQ(list.DelimitedText(), " a b ;'c;d';'';e");
    list.SetStrictDelimiter(false);
    // The same items with strictness off: " a b " would now be split when read, so it is quoted.
    EXPECT_EQ(list.DelimitedText(), "' a b ';'c;d';'';e");
}

TEST(TStringListValues, ReadsNameValueLines) {
    const TStringList list = ListOf({"plain line", "Key=a=b", "key=second", "empty=", "=x"});
    // The name ends at the first "=", the rest is value, and the first matching line wins over
    // "key=second".
    EXPECT_EQ(list.Values("KEY"), "a=b");
    EXPECT_EQ(list.IndexOfName("key"), 1);
    EXPECT_EQ(list.Values("empty"), "");
    // An empty value and a missing name both read as "", and the index tells them apart.
    EXPECT_EQ(list.IndexOfName("empty"), 3);
    EXPECT_EQ(list.Values("missing"), "");
    EXPECT_EQ(list.IndexOfName("plain line"), -1);
    // Finds "=x", not the earlier "plain line": a line without a separator has no name to match,
    // not an empty one.
    EXPECT_EQ(list.Values(""), "x");
    EXPECT_EQ(list.Names(0), "");
    EXPECT_EQ(list.ValueFromIndex(0), "");
    EXPECT_EQ(list.Names(1), "Key");
    EXPECT_EQ(list.ValueFromIndex(1), "a=b");
}

TEST(TStringListValues, SetValuesReplacesAppendsAndRemoves) {
    TStringList list = ListOf({"a=1", "b=2", "B=3"});
    list.SetValues("b", "x=y");
    EXPECT_EQ(Items(list), (Lines{"a=1", "b=x=y", "B=3"}));
    list.SetValues("c", "4");
    EXPECT_EQ(Items(list), (Lines{"a=1", "b=x=y", "B=3", "c=4"}));
    // An empty value deletes only the first match, case ignored, so "b=x=y" goes and "B=3" stays.
    list.SetValues("B", "");
    EXPECT_EQ(Items(list), (Lines{"a=1", "B=3", "c=4"}));
    list.SetValues("missing", "");
    EXPECT_EQ(list.Count(), 3);
}

TEST(TStringListValues, CaseSensitiveNamesAndOwnSeparator) {
    TStringList list = ListOf({"Key:1", "key:2"});
    // The lines were added before this change: the separator is applied when a name is looked up,
    // not when a line is stored.
    list.SetNameValueSeparator(':');
    list.SetCaseSensitive(true);
    EXPECT_EQ(list.Values("key"), "2");
    EXPECT_EQ(list.Values("KEY"), "");
}

TEST(TStringListIndexOf, IgnoresCaseUnlessCaseSensitive) {
    TStringList list = ListOf({"Ação", "b"});
    // Case is ignored beyond ASCII too, so Ç matches ç and Ã matches ã.
    EXPECT_EQ(list.IndexOf("AÇÃO"), 0);
    EXPECT_EQ(list.IndexOf("c"), -1);
    list.SetCaseSensitive(true);
    EXPECT_EQ(list.IndexOf("AÇÃO"), -1);
    EXPECT_EQ(list.IndexOf("Ação"), 0);
}

TEST(TStringListSorted, AddKeepsTheOrder) {
    TStringList list = ListOf({"pera", "Banana", "abacaxi"});
    // Orders the lines already present at once; later additions find their own place.
    list.SetSorted(true);
    EXPECT_EQ(Items(list), (Lines{"abacaxi", "Banana", "pera"}));
    EXPECT_EQ(list.Add("caju"), 2);
    EXPECT_EQ(Items(list), (Lines{"abacaxi", "Banana", "caju", "pera"}));
    int index;
    EXPECT_TRUE(list.Find("BANANA", index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(list.Find("damasco", index));
    // When nothing is found, the index is where the text would be inserted: "damasco" belongs
    // before "pera".
    EXPECT_EQ(index, 3);
    EXPECT_EQ(list.IndexOf("PERA"), 3);
}

TEST(TStringListSorted, DuplicatesIgnoreAcceptOrError) {
    TStringList list = ListOf({"b", "a"});
    list.SetSorted(true);
    // Duplicates are ignored unless set otherwise: the index of the existing "a" comes back and
    // nothing is added.
    EXPECT_EQ(list.Add("A"), 0);
    EXPECT_EQ(Items(list), (Lines{"a", "b"}));
    list.SetDuplicates(dupAccept);
    // An accepted duplicate goes after its equal.
    EXPECT_EQ(list.Add("A"), 1);
    EXPECT_EQ(Items(list), (Lines{"a", "A", "b"}));
    list.SetDuplicates(dupError);
    EXPECT_THROW(list.Add("B"), EStringListError);
    EXPECT_EQ(list.Count(), 3);
}

TEST(TStringListSorted, RefusesPositionalChanges) {
    TStringList list = ListOf({"b", "a=0"});
    list.SetSorted(true);
    EXPECT_THROW(list.Insert(0, "z"), EStringListError);
    EXPECT_THROW(list.SetStrings(0, "z"), EStringListError);
    EXPECT_THROW(list.Exchange(0, 1), EStringListError);
    // Replacing a value by name is still allowed, though writing a line by index is not.
    list.SetValues("a", "1");
    EXPECT_EQ(Items(list), (Lines{"a=1", "b"}));
}

TEST(TStringListSorted, CaseSensitiveChangeResorts) {
    TStringList list = ListOf({"b", "B", "a"});
    list.SetSorted(true);
    list.SetCaseSensitive(true);
    // Once case counts, uppercase sorts before lowercase. Both "b" and "B" are still there, so
    // sorting dropped no lines that were equal while case was ignored.
    EXPECT_EQ(Items(list), (Lines{"B", "a", "b"}));
}

TEST(TStringList, EditsByIndex) {
    TStringList list = ListOf({"a", "b", "c"});
    list.Insert(1, "x");
    // The index equals the count of four, which appends.
    list.Insert(4, "end");
    list.Delete(0);
    // After the deletion the list is x, b, c, end; swapping the first and third gives c, b, x,
    // end.
    list.Exchange(0, 2);
    list.SetStrings(1, "B");
    EXPECT_EQ(Items(list), (Lines{"c", "B", "x", "end"}));
    EXPECT_THROW(list.Strings(4), EStringListError);
    EXPECT_THROW(list.Delete(-1), EStringListError);
    // With four lines, 4 is the last index Insert takes.
    EXPECT_THROW(list.Insert(6, "z"), EStringListError);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(TStringList, AddStringsAndAssign) {
    TStringList source = ListOf({"b", "a"});
    source.SetDelimiter(';');
    TStringList sorted;
    sorted.SetSorted(true);
    sorted.Add("c");
    // Each line is placed by the target's order, not appended in the source's.
    sorted.AddStrings(source);
    EXPECT_EQ(Items(sorted), (Lines{"a", "b", "c"}));
    TStringList copy;
    copy.Assign(source);
    EXPECT_EQ(Items(copy), (Lines{"b", "a"}));
    // Assign copies settings along with the lines.
    EXPECT_EQ(copy.Delimiter(), ';');
    EXPECT_FALSE(copy.Sorted());
}

TEST(TStringList, SortOrdersWithoutRegardToCase) {
    TStringList list = ListOf({"b", "Ä", "A", "ä", "a"});
    list.Sort();
    // Accented letters come after all plain ones, not beside "a", and lines equal but for case
    // stand in the order they were added.
    EXPECT_EQ(Items(list), (Lines{"A", "a", "b", "Ä", "ä"}));
}

}  // namespace
}  // namespace rtl
