// The engine inside a program whose locale Qt's application object took from the environment.
// The Turkish locale shows both ways <cctype> and printf go wrong there: toupper('i') stays
// 'i' ("distinct" would not read as DISTINCT), and numbers are written with a decimal comma.
#include <gtest/gtest.h>

#include <optional>

#include "db/routines.h"
#include "engine_test_support.h"
#include "named_cases.h"
#include "support/process_locale.h"

namespace db::testing {
namespace {

struct LocaleCase {
    const char* name;
    const char* sql;
    Value expected;
};

void PrintTo(const LocaleCase& c, std::ostream* os) {
    *os << c.name;
}

// The table is made before the locale changes, as erp-host init makes the database.
class TurkishLocaleTest : public EngineTest, public ::testing::WithParamInterface<LocaleCase> {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        run("create table zevra.item (id number(5), nome varchar2(20))");
        run("insert into zevra.item values (1, 'lima')");
        run("insert into zevra.item values (2, 'limão')");
        run("insert into zevra.item values (3, 'lima')");
        registerRoutine({"ZEVRA.PKG_LOCALE.METADE",
                         {{"P_VALOR", ParamMode::In, OraType::Number, true, Value(0.5)}},
                         true,
                         OraType::Number,
                         [](Session&, std::vector<Value>& args) { return args[0]; }});
        turkish_.emplace("tr_TR.UTF-8");
    }
    void TearDown() override {
        turkish_.reset();
        EngineTest::TearDown();
    }

    std::optional<support::ProcessLocale> turkish_;
};

TEST_P(TurkishLocaleTest, AnswersAsInTheCLocale) {
    EXPECT_EQ(one(GetParam().sql), GetParam().expected) << GetParam().sql;
}

// clang-format off
const LocaleCase kLocaleCases[] = {
    {"distinct",       "select count(distinct nome) from zevra.item",                            Value(2)},
    {"inner_join",     "select count(*) from zevra.item a inner join zevra.item b on b.id = a.id", Value(3)},
    {"like",           "select count(*) from zevra.item where nome like 'lim_'",                 Value(2)},
    // Without the 'i' of the other cases: the default 0.5 written into the call as "0,5"
    // would be two arguments.
    {"routine_default_with_a_fraction", "select zevra.pkg_locale.metade from dual",          Value(0.5)},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, TurkishLocaleTest, ::testing::ValuesIn(kLocaleCases),
                         rowName<LocaleCase>);

}  // namespace
}  // namespace db::testing
