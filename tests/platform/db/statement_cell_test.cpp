// A row's columns read in place answer what value() answers, for rows SQLite is stepping and
// for rows a writing query kept.
#include <gtest/gtest.h>

#include "db/error.h"
#include "engine_test_support.h"

namespace db::testing {
namespace {

class StatementCellTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        run("CREATE TABLE ZEVRA.C (N NUMBER(10), R NUMBER(15,2), V VARCHAR2(10), D DATE, "
            "E VARCHAR2(10))");
        run("CREATE SEQUENCE ZEVRA.S");
        run("INSERT INTO ZEVRA.C VALUES (7, 2.5, 'ação', TO_DATE('18/12/2026', 'dd/mm/yyyy'), "
            "NULL)");
    }

    void expectCellsAsValues(const std::string& sql) {
        auto st = db().prepare(sql);
        st->execute();
        ASSERT_TRUE(st->next());
        for (int i = 0; i < st->columnCount(); ++i)
            EXPECT_EQ(valueOfCell(st->cell(i)), st->value(i)) << sql << " column " << i;
        EXPECT_EQ(st->cell(0).kind, ValueKind::Integer);
        EXPECT_EQ(st->cell(0).integer, 7);
        EXPECT_EQ(st->cell(2).bytes, "ação");
        EXPECT_EQ(st->cell(3).kind, ValueKind::Date);
        EXPECT_EQ(st->cell(4).kind, ValueKind::Null);
        EXPECT_FALSE(st->next());
    }
};

TEST_F(StatementCellTest, SteppedRowReadsAsItsValues) {
    // R * 2 is a whole double, which reads as an integer; '' is NULL.
    expectCellsAsValues("SELECT N, R, V, D, '' AS E, R * 2, SYSDATE - D FROM ZEVRA.C");
}

TEST_F(StatementCellTest, KeptRowOfAWritingQueryReadsAsItsValues) {
    expectCellsAsValues("SELECT N, R, V, D, E, ZEVRA.S.NEXTVAL FROM ZEVRA.C");
}

TEST_F(StatementCellTest, NoCurrentRowIsRefused) {
    auto st = db().prepare("SELECT N FROM ZEVRA.C");
    st->execute();
    EXPECT_THROW(st->cell(0), OraError);
}

}  // namespace
}  // namespace db::testing
