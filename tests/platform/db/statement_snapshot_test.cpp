// Each statement reads the database as of its own start: a statement the session keeps after
// its last row (or its only one) holds no read snapshot, so the session's next query sees what
// another session committed meanwhile and the write-ahead log can be checkpointed and stops
// growing while the kept statement is idle. The kept statement still answers its row.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine_test_support.h"
#include "named_cases.h"
#include "session_impl.h"

namespace db::testing {
namespace {

class StatementSnapshotTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        run("CREATE TABLE ZEVRA.N (ID NUMBER, TEXTO VARCHAR2(1000))");
        run("INSERT INTO ZEVRA.N (ID) VALUES (1)");
        run("INSERT INTO ZEVRA.N (ID) VALUES (2)");
        writer_ = Session::openAsOwner(path());
    }
    void TearDown() override {
        writer_.reset();
        EngineTest::TearDown();
    }

    // The first column of PRAGMA wal_checkpoint(TRUNCATE): 1 when a reader kept it from
    // ending.
    int truncatingCheckpointIsBusy() {
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(writer_->impl().connection(),
                                     "PRAGMA wal_checkpoint(TRUNCATE)", -1, &st, nullptr),
                  SQLITE_OK);
        EXPECT_EQ(sqlite3_step(st), SQLITE_ROW);
        const int busy = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        return busy;
    }
    std::uintmax_t walSize() const { return std::filesystem::file_size(path() + "-wal"); }

    std::unique_ptr<Session> writer_;
};

struct KeptCase {
    const char* name;
    // The statement the reading session keeps (none: null), left where the case says.
    std::function<std::unique_ptr<Statement>(Session&)> keep;
    Value current;  // its current row's ID afterwards; NULL when it stands on none
};

void PrintTo(const KeptCase& c, std::ostream* os) {
    *os << c.name;
}

std::unique_ptr<Statement> executed(Session& s, const char* sql, int rowsRead) {
    auto st = s.prepare(sql);
    st->execute();
    for (int i = 0; i < rowsRead; ++i)
        EXPECT_TRUE(st->next());
    return st;
}

// clang-format off
const KeptCase kKeptCases[] = {
    {"NoKeptStatement", [](Session&) { return std::unique_ptr<Statement>(); }, Value()},
    {"KeptAfterItsOnlyRow", [](Session& s) {
        return executed(s, "SELECT ID FROM ZEVRA.N WHERE ID = 1", 1); }, Value(1)},
    {"KeptAfterItsOnlyRowOfATransaction", [](Session& s) {
        s.startTransaction();
        auto st = executed(s, "SELECT ID FROM ZEVRA.N WHERE ID = 1", 1);
        s.commit();
        return st; }, Value(1)},
    {"KeptAfterItsLastRowUnasked", [](Session& s) {
        return executed(s, "SELECT ID FROM ZEVRA.N ORDER BY ID", 2); }, Value(2)},
    {"KeptWithoutRowsUnread", [](Session& s) {
        return executed(s, "SELECT ID FROM ZEVRA.N WHERE ID = 0", 0); }, Value()},
    {"KeptClosed", [](Session& s) {
        auto st = executed(s, "SELECT ID FROM ZEVRA.N ORDER BY ID", 2);
        EXPECT_FALSE(st->next());
        return st; }, Value()},
};
// clang-format on

class KeptStatementTest : public StatementSnapshotTest,
                          public ::testing::WithParamInterface<KeptCase> {};

TEST_P(KeptStatementTest, LeavesTheSessionReadingTheDatabaseAsItIsNow) {
    const std::unique_ptr<Statement> kept = GetParam().keep(db());
    writer_->execute(
        "BEGIN FOR i IN 1 .. 20000 LOOP INSERT INTO ZEVRA.N (ID) VALUES (i + 2); "
        "END LOOP; END;");
    EXPECT_EQ(one("SELECT COUNT(*) FROM ZEVRA.N"), Value(20002));
    EXPECT_EQ(truncatingCheckpointIsBusy(), 0);
    EXPECT_EQ(walSize(), 0u);
    if (kept && !GetParam().current.isNull()) {
        EXPECT_EQ(kept->value(0), GetParam().current);
        EXPECT_FALSE(kept->next());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, KeptStatementTest, ::testing::ValuesIn(kKeptCases),
                         rowName<KeptCase>);

// Another session's commits go into the log, and its checkpoints start it over only once no
// reader holds an older snapshot: with a lookup pinning one, the log would grow by every commit.
class IdleLookupTest : public StatementSnapshotTest, public ::testing::WithParamInterface<bool> {};

TEST_P(IdleLookupTest, LetsTheLogStopGrowing) {
    const bool inTransaction = GetParam();
    if (inTransaction)
        db().startTransaction();
    auto lookup = db().prepare("SELECT ID FROM ZEVRA.N WHERE ID = :1");
    lookup->bind(0, Value(1));
    lookup->execute();
    ASSERT_TRUE(lookup->next());
    if (inTransaction)
        db().commit();
    auto insert = writer_->prepare("INSERT INTO ZEVRA.N VALUES (:1, RPAD('x', 1000, 'x'))");
    for (int i = 0; i < 5000; ++i) {
        insert->bind(0, Value(i + 3));
        insert->execute();
    }
    // A log of SQLite's 1000 pages to a checkpoint, and a few more, at most.
    EXPECT_LT(walSize(), 6'000'000u);
    EXPECT_EQ(lookup->value(0), Value(1));
}

INSTANTIATE_TEST_SUITE_P(Taken, IdleLookupTest, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "InATransactionCommitted" : "OutsideATransaction");
});

}  // namespace
}  // namespace db::testing
