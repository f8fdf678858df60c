// The rows an open query reads ahead of its reader when its session writes: past the memory
// they keep, they go through a temporary file and come back as they were, in order, also while
// more are kept behind the reader; a query larger than that memory reads on whole after a write.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_test_support.h"
#include "kept_rows.h"

namespace db::testing {
namespace {

std::vector<Value> rowOf(int i) {
    const std::string text(200'000, static_cast<char>('a' + i % 26));
    return {Value(),         Value(std::int64_t{i} << 40),
            Value(i + 0.25), Value::date(45000.5 + i),
            Value(text),     Value::blob(Bytes{0, static_cast<std::uint8_t>(i), 255})};
}

TEST(KeptRowsTest, RowsPastTheMemoryComeBackThroughTheFileInOrder) {
    constexpr int kRows = 2 * KeptRows::kMemoryBytes / 200'000;
    KeptRows rows;
    int taken = 0;
    for (int i = 0; i < kRows; ++i) {
        rows.push(rowOf(i));
        if (i % 3 == 2) {  // the reader goes on while rows are still kept behind it
            ASSERT_EQ(rows.take(), rowOf(taken++));
        }
    }
    while (!rows.empty())
        ASSERT_EQ(rows.take(), rowOf(taken++));
    EXPECT_EQ(taken, kRows);
}

class KeptQueryTest : public EngineTest {};

TEST_F(KeptQueryTest, AQueryLargerThanTheMemoryKeptReadsOnWholeAfterAWrite) {
    constexpr int kRows = 2 * KeptRows::kMemoryBytes / 1000;
    run("CREATE TABLE ZEVRA.LINHA (ID NUMBER, TEXTO VARCHAR2(1000))");
    db().execute("BEGIN FOR i IN 1 .. " + std::to_string(kRows) +
                 " LOOP INSERT INTO ZEVRA.LINHA VALUES (i, RPAD(TO_CHAR(i), 1000, 'x')); "
                 "END LOOP; END;");
    auto query = db().prepare("SELECT ID, TEXTO FROM ZEVRA.LINHA ORDER BY ID");
    query->execute();
    ASSERT_TRUE(query->next());
    run("INSERT INTO ZEVRA.LINHA VALUES (0, 'depois')");
    int id = 1;
    do {
        ASSERT_EQ(query->value(0), Value(id));
        ASSERT_EQ(query->value(1).text().substr(0, std::to_string(id).size()), std::to_string(id));
        ++id;
    } while (query->next());
    EXPECT_EQ(id, kRows + 1);
}

}  // namespace
}  // namespace db::testing
