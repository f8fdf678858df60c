// What the conformance tables cannot show of the rows a query gives: a ROWNUM limit on a bound
// value that changes between runs of one prepared statement, and the NEXTVAL of a stored
// function called for each row, which is a statement of its own.
#include <gtest/gtest.h>

#include <set>

#include "db/routines.h"
#include "engine_test_support.h"

namespace db::testing {
namespace {

class QueryRowsTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        run("CREATE TABLE ZEVRA.T (N NUMBER)");
        for (int n : {30, 40, 10})
            run("INSERT INTO ZEVRA.T VALUES (" + std::to_string(n) + ")");
    }
};

TEST_F(QueryRowsTest, RownumLimitFollowsTheValueOfEachRun) {
    auto st = db().prepare("SELECT COUNT(*), SUM(N) FROM ZEVRA.T WHERE ROWNUM <= :n");
    struct Run {
        Value bound;
        Value count;
        Value sum;
    } runs[] = {
        {Value(2), Value(2), Value(70)},
        {Value(0), Value(0), Value()},
        {Value(), Value(0), Value()},
        {Value("1,5"), Value(1), Value(30)},  // text through the session's decimal comma
        {Value(9), Value(3), Value(80)},
    };
    for (const Run& r : runs) {
        st->bind(0, r.bound);
        st->execute();
        ASSERT_TRUE(st->next());
        EXPECT_EQ(st->value(0), r.count);
        EXPECT_EQ(st->value(1), r.sum);
    }
}

TEST_F(QueryRowsTest, NextvalInsideAFunctionIsAStatementOfItsOwn) {
    run("CREATE SEQUENCE ZEVRA.S");
    registerRoutine(
        {"ZEVRA.PKG_SEQ.PROXIMO", {}, true, OraType::Number, [](Session& s, std::vector<Value>&) {
             return s.queryValue("SELECT ZEVRA.S.NEXTVAL FROM DUAL");
         }});
    auto rows =
        db().query("SELECT ZEVRA.S.NEXTVAL, ZEVRA.PKG_SEQ.PROXIMO, ZEVRA.S.NEXTVAL FROM ZEVRA.T");
    ASSERT_EQ(rows.size(), 3u);
    std::set<std::int64_t> numbers;
    for (const auto& row : rows) {
        EXPECT_EQ(row[0], row[2]);
        numbers.insert(row[0].asInteger());
        numbers.insert(row[1].asInteger());
    }
    EXPECT_EQ(numbers, (std::set<std::int64_t>{1, 2, 3, 4, 5, 6}));
}

}  // namespace
}  // namespace db::testing
