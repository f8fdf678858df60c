// The IN-list table: each Variant kind goes to its column or is refused before anything is
// sent, whether the module's profile binds values as text or with their own type; the list of
// one key is cleared without touching the others.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "rtl/currency.h"
#include "rtl/datetime.h"
#include "rtl/exceptions.h"
#include "shell/clausula_in.h"
#include "shell/module_context.h"
#include "support/module_test.h"

namespace shell {
namespace {

// The row query in the test below spells this key as the literal 5, so the two have to change
// together.
constexpr int kChave = 5;

// The order matters: the first three values index both the names array and the columns of the
// SELECT in the test. REFUSED stands last because it has no column.
enum Column { NUMERO, DATA, CARACTER, REFUSED };

// One row of the table. For a REFUSED row the test returns before it looks at stored, which is why
// those rows leave it as {}.
struct InsertCase {
    const char* name;
    data::Variant value;
    Column column;
    db::Value stored;  // what the server made of the text
};

class InsereClausulaInTest
    : public support::ModuleTest,
      public ::testing::WithParamInterface<std::tuple<ValueBinding, InsertCase>> {};

TEST_P(InsereClausulaInTest, FillsTheColumnOfTheKind) {
    const InsertCase& c = std::get<1>(GetParam());
    Context().valueBinding = std::get<0>(GetParam());
    // Empties the trace first, so that the later comparison sees only what InsereClausulaIn itself
    // sends.
    TakeTrace();
    if (c.column == REFUSED) {
        try {
            InsereClausulaIn(kChave, c.value);
            // FAIL records the failure and returns from the test; it does not throw an
            // rtl::Exception, so the handler below cannot mistake it for the refusal.
            FAIL() << "accepted";
        } catch (const rtl::Exception& e) {
            EXPECT_STREQ(e.what(), "Tipo de dado inválido!");
        }
        EXPECT_TRUE(TakeTrace().empty());
        EXPECT_TRUE(Session().query("SELECT * FROM ZEVRA.CLAUSULA_IN").empty());
        return;
    }
    InsereClausulaIn(kChave, c.value);
    const char* names[] = {"NUMERO", "DATA", "CARACTER"};
    // The same statement is expected under both bindings. Only the column name varies with the
    // kind; the key and the value travel as parameters and do not appear in the text.
    EXPECT_EQ(TakeTrace(),
              std::vector<std::string>{std::string("INSERT INTO ZEVRA.CLAUSULA_IN ( "
                                                   "CHAVE , ") +
                                       names[c.column] + " )\nVALUES ( :CHAVE , :DADOS )\n"});
    auto rows =
        Session().query("SELECT NUMERO, DATA, CARACTER FROM ZEVRA.CLAUSULA_IN WHERE CHAVE = 5");
    // ASSERT rather than EXPECT, because the loop reads rows[0] and must not run when the row is
    // absent.
    ASSERT_EQ(rows.size(), 1u);
    // Checks all three columns: the one of the kind holds the value and the other two stay null.
    // Numbers are compared as doubles with a tolerance of a few last bits, since the value may
    // have passed through text.
    for (int column = NUMERO; column <= CARACTER; ++column) {
        if (column == c.column && c.stored.isNumber())
            EXPECT_DOUBLE_EQ(rows[0][column].asReal(), c.stored.asReal());
        else if (column == c.column)
            EXPECT_EQ(rows[0][column], c.stored);
        else
            EXPECT_TRUE(rows[0][column].isNull()) << names[column];
    }
}

// Objects at namespace scope in one file are initialised in the order they are defined, so this
// has to stay above kInsertCases, which uses it for both the input and the expected value.
const double kDate = rtl::EncodeDate(2026, 12, 18);

// The kind decides, not the content: "abc" is accepted as an ANSI string and refused as an OLE
// string, and 5 is refused as a word or an int64 although an integer 42 goes to NUMERO. Currency
// is scaled by 10000, so 12345678 is expected back as 1234.5678.
const InsertCase kInsertCases[] = {
    {"smallint", data::Variant::FromSmallint(-7), NUMERO, db::Value(-7)},
    {"integer", data::Variant(42), NUMERO, db::Value(42)},
    {"single_with_decimal_comma", data::Variant::FromSingle(1.5f), NUMERO, db::Value(1.5)},
    {"double", data::Variant(2.25), NUMERO, db::Value(2.25)},
    {"currency", data::Variant(rtl::Currency::FromScaled(12345678)), NUMERO, db::Value(1234.5678)},
    {"byte", data::Variant::FromByte(200), NUMERO, db::Value(200)},
    {"date", data::Variant::FromDate(kDate), DATA, db::Value::date(kDate)},
    {"ansi_string", data::Variant::FromAnsiString("abc"), CARACTER, db::Value("abc")},
    {"unicode_string", data::Variant("ação 'x'"), CARACTER, db::Value("ação 'x'")},
    {"null", data::Variant::Null(), REFUSED, {}},
    {"empty", data::Variant(), REFUSED, {}},
    {"boolean", data::Variant(true), REFUSED, {}},
    {"ole_string", data::Variant::FromOleStr("abc"), REFUSED, {}},
    {"shortint", data::Variant::FromShortInt(5), REFUSED, {}},
    {"word", data::Variant::FromWord(5), REFUSED, {}},
    {"longword", data::Variant::FromLongWord(5), REFUSED, {}},
    {"int64", data::Variant(std::int64_t{5}), REFUSED, {}},
};

// Combine crosses the two bindings with the 17 rows, giving 34 tests.
INSTANTIATE_TEST_SUITE_P(Cases, InsereClausulaInTest,
                         ::testing::Combine(::testing::Values(ValueBinding::AsText,
                                                              ValueBinding::OwnType),
                                            ::testing::ValuesIn(kInsertCases)),
                         [](const auto& info) {
                             // The prefix keeps the test names unique, since each row runs once
                             // per binding: as_text_byte and own_type_byte, for instance.
                             const char* binding = std::get<0>(info.param) == ValueBinding::AsText
                                                       ? "as_text_"
                                                       : "own_type_";
                             return binding + std::string(std::get<1>(info.param).name);
                         });

// A value as text has the 15 digits of the module's format; with its own type, all of it.
using ClausulaInTest = support::ModuleTest;

// The first insert relies on the fixture's initial binding being as text; the second runs after
// the switch to OwnType. Ordering by CHAVE puts the text one in rows[0]. The comparisons are exact
// because 0.333333333333333 and 1.0 / 3 differ only from the sixteenth digit on.
TEST_F(ClausulaInTest, TheValueTravelsAsTheProfileBindsIt) {
    const double third = 1.0 / 3;
    InsereClausulaIn(1, third);
    Context().valueBinding = ValueBinding::OwnType;
    InsereClausulaIn(2, third);
    auto rows = Session().query("SELECT NUMERO FROM ZEVRA.CLAUSULA_IN ORDER BY CHAVE");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0].asReal(), 0.333333333333333);
    EXPECT_EQ(rows[1][0].asReal(), third);
}

using LimpaClausulaInTest = support::ModuleTest;

// Key 1 gets two rows and key 2 one, so the test shows both that a single call removes the whole
// list and that the other key's 20 survives. The trace of the inserts is dropped before the call
// under test.
TEST_F(LimpaClausulaInTest, ClearsOnlyItsKey) {
    InsereClausulaIn(1, 10);
    InsereClausulaIn(1, 11);
    InsereClausulaIn(2, 20);
    TakeTrace();
    LimpaClausulaIn(1);
    EXPECT_EQ(TakeTrace(),
              std::vector<std::string>{"DELETE ZEVRA.CLAUSULA_IN WHERE CHAVE = :CHAVE\n"});
    auto rows = Session().query("SELECT CHAVE, NUMERO FROM ZEVRA.CLAUSULA_IN");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][1].asReal(), 20);
}

// Shows the order of use: clear the key, insert one row per id, then read NUMERO through a
// subquery on CHAVE. With ids 1 and 3 and the sort by ID_ENTIDADE, rows[1] is entity 3.
TEST_F(LimpaClausulaInTest, AListReachesAnInCondition) {
    LimpaClausulaIn(99);
    for (int id : {1, 3})
        InsereClausulaIn(99, id);
    auto rows = Session().query(
        "SELECT NOME FROM ZEVRA_VEN.ENTIDADE WHERE ID_ENTIDADE IN "
        "(SELECT NUMERO FROM ZEVRA.CLAUSULA_IN WHERE CHAVE = 99) ORDER BY ID_ENTIDADE");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1][0], db::Value("Transportes Serra do Mar Ltda"));
}

}  // namespace
}  // namespace shell
