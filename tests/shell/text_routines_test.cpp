// The routine library's text routines and the switchable SQL sections, as tables of cases.
#include <gtest/gtest.h>

#include "rtl/datetime.h"
#include "shell/sql_sections.h"
#include "shell/text_routines.h"

namespace shell {
namespace {

struct ReplaceCase {
    const char* name;
    const char* text;
    const char* oldText;
    const char* newText;
    const char* expected;
};

class SubstituiTextoTest : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(SubstituiTextoTest, Replaces) {
    const auto& c = GetParam();
    EXPECT_EQ(SubstituiTexto(c.text, c.oldText, c.newText), c.expected);
}

// The search resumes after the inserted text: "aaa" with "a" to "aa" gives six letters, where
// rescanning the replacement would never end. Matches do not overlap, so "aaaa" holds "aa" twice,
// not three times.
const ReplaceCase kReplaceCases[] = {
    {"every_occurrence", "a-b-c", "-", "+", "a+b+c"},
    {"replacement_not_rescanned", "aaa", "a", "aa", "aaaaaa"},
    {"empty_old_changes_nothing", "abc", "", "x", "abc"},
    {"removal", "a::b", ":", "", "ab"},
    {"overlapping_taken_left_to_right", "aaaa", "aa", "b", "bb"},
    {"case_sensitive", "Abc", "a", "x", "Abc"},
    {"absent", "abc", "z", "x", "abc"},
};

INSTANTIATE_TEST_SUITE_P(Cases, SubstituiTextoTest, ::testing::ValuesIn(kReplaceCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct HourCase {
    const char* name;
    const char* text;
    double expected;
};

class HoraParaFracaoDiaTest : public ::testing::TestWithParam<HourCase> {};

// Compares with a tolerance of a few last bits, because the same fraction can be summed in
// different orders.
TEST_P(HoraParaFracaoDiaTest, Converts) {
    EXPECT_DOUBLE_EQ(HoraParaFracaoDia(GetParam().text), GetParam().expected);
}

// The result is hours / 24 plus minutes / 1440, so "23:59" is 0.95833 + 0.04097 = 0.99931. Text
// that cannot be read gives 0 as a whole, even when only the minutes are bad, and so cannot be
// told from midnight.
const HourCase kHourCases[] = {
    {"half_past_twelve", "12:30", 12.5 / 24},
    {"midnight", "00:00", 0},
    {"last_minute", "23:59", 23.0 / 24 + 59.0 / 24 / 60},
    {"letters_in_hours", "ab:30", 0},
    {"letters_in_minutes", "12:xx", 0},
    {"empty", "", 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, HoraParaFracaoDiaTest, ::testing::ValuesIn(kHourCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The time is stored as a fraction of a day, so this also checks that rounding does not lose the
// 250 milliseconds or shift the seconds.
TEST(DecompoeDataHora, GivesTheSevenParts) {
    DataHora d = DecompoeDataHora(rtl::EncodeDate(2026, 12, 18) + rtl::EncodeTime(14, 30, 5, 250));
    EXPECT_EQ(d.ano, 2026);
    EXPECT_EQ(d.mes, 12);
    EXPECT_EQ(d.dia, 18);
    EXPECT_EQ(d.hora, 14);
    EXPECT_EQ(d.minuto, 30);
    EXPECT_EQ(d.segundo, 5);
    EXPECT_EQ(d.milissegundo, 250);
}

// The condition is a Variant and need not be a boolean: the number 0 counts as false and selects
// the second value.
TEST(IIfVariant, ChoosesByTheCondition) {
    EXPECT_EQ(IIfVariant(data::Variant(true), 1, 2), data::Variant(1));
    EXPECT_EQ(IIfVariant(data::Variant(0), "a", "b"), data::Variant("b"));
}

// The names column is split by SetCommaText, so "P,Q" lists two sections to switch in one call.
struct SectionCase {
    const char* name;
    const char* sql;
    const char* names;  // comma text
    bool enable;
    const char* expected;
};

class AtivaTrechosSQLTest : public ::testing::TestWithParam<SectionCase> {};

TEST_P(AtivaTrechosSQLTest, Switches) {
    const auto& c = GetParam();
    rtl::TStringList names;
    names.SetCommaText(c.names);
    EXPECT_EQ(AtivaTrechosSQL(c.sql, names, c.enable), c.expected);
}

const SectionCase kSectionCases[] = {
    {"disable_doubles_colons", "WHERE 1=1 /*P(I)*/ AND X = :X /*P(F)*/", "P", false,
     "WHERE 1=1 /*P(R) AND X = ::X P(R)*/"},
    {"enable_gives_the_colon_back", "WHERE 1=1 /*P(R) AND X = ::X P(R)*/", "P", true,
     "WHERE 1=1 /*P(I)*/ AND X = :X /*P(F)*/"},
    {"enabling_a_live_section_changes_nothing", "/*P(I)*/ A /*P(F)*/", "P", true,
     "/*P(I)*/ A /*P(F)*/"},
    {"disabling_a_disabled_section_changes_nothing", "/*P(R) A P(R)*/", "P", false,
     "/*P(R) A P(R)*/"},
    {"two_sections_of_one_name", "/*P(I)*/ A /*P(F)*/ B /*P(I)*/ C /*P(F)*/", "P", false,
     "/*P(R) A P(R)*/ B /*P(R) C P(R)*/"},
    {"only_the_listed_name", "/*P(I)*/ :A /*P(F)*/ /*Q(I)*/ :B /*Q(F)*/", "Q", false,
     "/*P(I)*/ :A /*P(F)*/ /*Q(R) ::B Q(R)*/"},
    {"several_names", "/*P(R) ::A P(R)*/ /*Q(R) ::B Q(R)*/", "P,Q", true,
     "/*P(I)*/ :A /*P(F)*/ /*Q(I)*/ :B /*Q(F)*/"},
    {"colons_outside_the_section_stay", ":Y /*P(I)*/ :A /*P(F)*/ :Z", "P", false,
     ":Y /*P(R) ::A P(R)*/ :Z"},
    {"a_longer_name_ending_alike_is_left_alone", "/*1(I)*/ A /*1(F)*/ /*11(I)*/ B /*11(F)*/", "1",
     false, "/*1(R) A 1(R)*/ /*11(I)*/ B /*11(F)*/"},
};

INSTANTIATE_TEST_SUITE_P(Cases, AtivaTrechosSQLTest, ::testing::ValuesIn(kSectionCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace shell
