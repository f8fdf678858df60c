// Sessions in separate programs on one file: one writer at a time, readers never wait, a
// session writes while it still reads a query (whose rows stay as of its opening), a
// SAVEPOINT that opens the transaction takes the lock as startTransaction does, another
// program's DDL is seen by statements translated before it, and a program killed in the
// middle of a block leaves none of its rows and a sound file. One design decision: a
// statement that must not wait runs with a lock timeout short enough to fail fast if it did,
// so the answer alone shows it (no time is measured): a query answers "1" where a write
// gets ORA-00054.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine_test_support.h"
#include "named_cases.h"
#include "process_session.h"
#include "support/open_descriptors.h"

namespace db::testing {
namespace {

using std::chrono::milliseconds;

// Short enough that a statement that has to wait fails quickly, long enough that one that
// does not wait never comes near it.
constexpr milliseconds kShortWait{200};
constexpr milliseconds kLongWait{20000};
constexpr const char* kBusy =
    "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired";

class LockingTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        run("CREATE TABLE ZEVRA.ITEM (ID NUMBER(5))");
        run("INSERT INTO ZEVRA.ITEM VALUES (1)");
    }
};

struct WhileWritingCase {
    const char* name;
    const char* statement;
    const char* answer;  // as the other program gets it
};

void PrintTo(const WhileWritingCase& c, std::ostream* os) {
    *os << c.name;
}

class WhileAnotherProgramWritesTest : public LockingTest,
                                      public ::testing::WithParamInterface<WhileWritingCase> {};

// The holder has written a row and not committed; the other program runs the statement.
TEST_P(WhileAnotherProgramWritesTest, OnlyWritersWait) {
    ProcessSession holder(path(), kLongWait), other(path(), kShortWait);
    holder.startTransaction();
    ASSERT_EQ(holder.run("INSERT INTO ZEVRA.ITEM VALUES (2)"), "1");
    EXPECT_EQ(other.run(GetParam().statement), GetParam().answer);
}

// clang-format off
const WhileWritingCase kWhileWriting[] = {
    {"WriterGivesUpAfterTheLockTimeout", "INSERT INTO ZEVRA.ITEM VALUES (3)",             kBusy},
    {"QuerySeesTheCommittedRows",        "SELECT COUNT(*) FROM ZEVRA.ITEM",               "1"},
    {"QueryOfAFunctionThatReads",
     "SELECT NVL(ZEVRA.PKG_PROCESSO.CONTA_ITENS, 0) FROM DUAL",                           "1"},
    {"BlockThatOnlyReads",
     "DECLARE n NUMBER; BEGIN SELECT COUNT(*) INTO n FROM ZEVRA.ITEM; "
     "n := n + ZEVRA.PKG_PROCESSO.CONTA_ITENS; END;",                                     "0"},
    {"QueryOfAFunctionThatWrites",       "SELECT ZEVRA.PKG_PROCESSO.GRAVA_ITEM FROM DUAL", kBusy},
    {"BlockThatWritesAfterReading",
     "DECLARE n NUMBER; BEGIN SELECT COUNT(*) INTO n FROM ZEVRA.ITEM; "
     "INSERT INTO ZEVRA.ITEM VALUES (n + 10); END;",                                      kBusy},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Programs, WhileAnotherProgramWritesTest,
                         ::testing::ValuesIn(kWhileWriting), rowName<WhileWritingCase>);

TEST_F(LockingTest, AWriterWaitsUntilTheHolderCommits) {
    ProcessSession holder(path(), kLongWait), writer(path(), kLongWait);
    holder.startTransaction();
    ASSERT_EQ(holder.run("INSERT INTO ZEVRA.ITEM VALUES (2)"), "1");
    writer.send("INSERT INTO ZEVRA.ITEM VALUES (3)");
    EXPECT_EQ(holder.run("COMMIT"), "0");
    EXPECT_EQ(writer.answer(), "1");
    EXPECT_EQ(one("SELECT COUNT(*) FROM ZEVRA.ITEM"), Value(3));
}

// A deferred transaction would hold a snapshot from its first read, and its first write after
// another program's commit would fail at once.
TEST_F(LockingTest, SavepointAsTheFirstStatementBeginsTheTransaction) {
    ProcessSession first(path(), kLongWait), other(path(), kShortWait);
    EXPECT_EQ(first.run("SAVEPOINT antes"), "0");
    EXPECT_EQ(first.run("SELECT COUNT(*) FROM ZEVRA.ITEM"), "1");
    EXPECT_EQ(other.run("INSERT INTO ZEVRA.ITEM VALUES (2)"), kBusy);
    EXPECT_EQ(first.run("INSERT INTO ZEVRA.ITEM VALUES (3)"), "1");
    EXPECT_EQ(other.run("SELECT COUNT(*) FROM ZEVRA.ITEM"), "1");  // not committed at once
    EXPECT_EQ(first.run("ROLLBACK TO antes"), "0");
    EXPECT_EQ(first.run("COMMIT"), "0");
    EXPECT_EQ(one("SELECT COUNT(*) FROM ZEVRA.ITEM"), Value(1));
}

struct DdlCase {
    const char* name;
    const char* statement;  // run once before the other program's DDL, then again
    std::vector<const char*> ddl;
    const char* error;
};

void PrintTo(const DdlCase& c, std::ostream* os) {
    *os << c.name;
}

class AnotherProgramsDdlTest : public LockingTest, public ::testing::WithParamInterface<DdlCase> {};

// The statement kept prepared, as a dataset keeps it, and sent again by its text.
TEST_P(AnotherProgramsDdlTest, IsSeenByAStatementTranslatedBefore) {
    const DdlCase& c = GetParam();
    run("CREATE TABLE ZEVRA.NOTA (TEXTO VARCHAR2(20))");
    auto kept = db().prepare(c.statement);
    kept->execute();
    ProcessSession other(path(), kLongWait);
    for (const char* ddl : c.ddl)
        ASSERT_EQ(other.run(ddl), "0") << ddl;
    EXPECT_EQ(oraMessage([&] { kept->execute(); }), c.error);
    EXPECT_EQ(oraMessage([&] { run(c.statement); }), c.error);
}

constexpr const char* kNineCharacters = "INSERT INTO ZEVRA.NOTA (TEXTO) VALUES ('nove char')";
constexpr const char* kTooLarge =
    "ORA-12899: value too large for column \"ZEVRA\".\"NOTA\".\"TEXTO\" (actual: 9, maximum: 3)";

// clang-format off
const DdlCase kDdlCases[] = {
    {"ShorterColumn",          kNineCharacters,
     {"DROP TABLE ZEVRA.NOTA", "CREATE TABLE ZEVRA.NOTA (TEXTO VARCHAR2(3))"}, kTooLarge},
    {"ShorterColumnInABlock",  "BEGIN INSERT INTO ZEVRA.NOTA (TEXTO) VALUES ('nove char'); END;",
     {"DROP TABLE ZEVRA.NOTA", "CREATE TABLE ZEVRA.NOTA (TEXTO VARCHAR2(3))"}, kTooLarge},
    {"DroppedTable",           "SELECT COUNT(*) FROM ZEVRA.NOTA",
     {"DROP TABLE ZEVRA.NOTA"}, "ORA-00942: table or view does not exist"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Programs, AnotherProgramsDdlTest, ::testing::ValuesIn(kDdlCases),
                         rowName<DdlCase>);

TEST_F(LockingTest, AColumnAnotherProgramAddedIsAnswered) {
    run("CREATE TABLE ZEVRA.NOTA (TEXTO VARCHAR2(20))");
    run("INSERT INTO ZEVRA.NOTA VALUES ('um')");
    auto kept = db().prepare("SELECT * FROM ZEVRA.NOTA");
    kept->execute();
    ProcessSession other(path(), kLongWait);
    ASSERT_EQ(other.run("ALTER TABLE ZEVRA.NOTA ADD (NUMERO NUMBER DEFAULT 7)"), "0");
    kept->execute();
    ASSERT_EQ(kept->columnCount(), 2);
    ASSERT_TRUE(kept->next());
    EXPECT_EQ(kept->value(1), Value(7));
}

struct WriteWhileReadingCase {
    const char* name;
    std::function<void(Session&)> write;  // writes the row 10
};

void PrintTo(const WriteWhileReadingCase& c, std::ostream* os) {
    *os << c.name;
}

class WriteWhileReadingTest : public LockingTest,
                              public ::testing::WithParamInterface<WriteWhileReadingCase> {};

// The server lets a session write whatever cursors it has open, each cursor reading on as of
// its opening. A query partly read holds SQLite's read snapshot, which cannot become a write
// once another program has committed after it.
TEST_P(WriteWhileReadingTest, AfterAnotherProgramCommitted) {
    run("INSERT INTO ZEVRA.ITEM VALUES (2)");
    run("INSERT INTO ZEVRA.ITEM VALUES (3)");
    auto reader = db().prepare("SELECT ID FROM ZEVRA.ITEM ORDER BY ID");
    reader->execute();
    ASSERT_TRUE(reader->next());
    EXPECT_EQ(reader->value(0), Value(1));
    ProcessSession other(path(), kLongWait);
    ASSERT_EQ(other.run("INSERT INTO ZEVRA.ITEM VALUES (4)"), "1");
    db().setLockTimeout(kLongWait);
    GetParam().write(db());
    EXPECT_EQ(reader->value(0), Value(1));
    std::vector<Value> rest;
    while (reader->next())
        rest.push_back(reader->value(0));
    EXPECT_EQ(rest, (std::vector<Value>{Value(2), Value(3)}));
    EXPECT_EQ(other.run("SELECT SUM(ID) FROM ZEVRA.ITEM"), "20");
}

const WriteWhileReadingCase kWritesWhileReading[] = {
    {"Statement", [](Session& s) { s.execute("INSERT INTO ZEVRA.ITEM VALUES (10)"); }},
    {"Transaction",
     [](Session& s) {
         s.startTransaction();
         s.execute("INSERT INTO ZEVRA.ITEM VALUES (10)");
         s.commit();
     }},
    {"Block", [](Session& s) { s.execute("BEGIN INSERT INTO ZEVRA.ITEM VALUES (10); END;"); }},
};

INSTANTIATE_TEST_SUITE_P(Programs, WriteWhileReadingTest, ::testing::ValuesIn(kWritesWhileReading),
                         rowName<WriteWhileReadingCase>);

// The rest is read before the write; a row that cannot be read fails where the reader
// reaches it.
TEST_F(LockingTest, ARowThatFailsToReadFailsAtItsTurnAfterAWrite) {
    run("CREATE TABLE ZEVRA.NOTA (ID NUMBER(5), TEXTO VARCHAR2(20))");
    run("INSERT INTO ZEVRA.NOTA VALUES (1, '10')");
    run("INSERT INTO ZEVRA.NOTA VALUES (2, '20')");
    run("INSERT INTO ZEVRA.NOTA VALUES (3, 'trinta')");
    auto reader = db().prepare("SELECT TO_NUMBER(TEXTO) FROM ZEVRA.NOTA");
    reader->execute();
    ASSERT_TRUE(reader->next());
    run("INSERT INTO ZEVRA.ITEM VALUES (10)");
    ASSERT_TRUE(reader->next());
    EXPECT_EQ(reader->value(0), Value(20));
    EXPECT_EQ(oraMessage([&] { reader->next(); }), "ORA-01722: invalid number");
    EXPECT_FALSE(reader->next());
}

// A second session of this program, as a window with a connection of its own opens one,
// leaves the first its locks: when another program ends, it finds the file in use and leaves
// the -wal and -shm, so the first reads what it committed and writes where it reads.
TEST_F(LockingTest, ASecondSessionOfThisProgramKeepsTheFileLocked) {
    auto second = Session::openAsOwner(path());
    EXPECT_EQ(support::OpenDescriptorsOf(path()),
              2);  // one per connection, none outside SQLite
    {
        ProcessSession other(path(), kLongWait);
        ASSERT_EQ(other.run("INSERT INTO ZEVRA.ITEM VALUES (2)"), "1");
    }
    EXPECT_TRUE(std::filesystem::exists(path() + "-wal"));
    EXPECT_EQ(one("SELECT COUNT(*) FROM ZEVRA.ITEM"), Value(2));
    run("INSERT INTO ZEVRA.ITEM VALUES (3)");
    second.reset();
    ProcessSession later(path(), kLongWait);
    EXPECT_EQ(later.run("SELECT COUNT(*) FROM ZEVRA.ITEM"), "3");
}

// Writers queue for their turn on the file (a kernel lock of a side file) before SQLite's
// own lock: every one of them commits, whoever holds the turn when it dies or gives up
// waiting keeps it from no one, and a second session of this program waits for the first's
// turn only as long as its lock timeout.
TEST_F(LockingTest, ProgramsWritingAtOnceAllCommit) {
    constexpr int kPrograms = 6, kTransactions = 40;
    std::vector<std::unique_ptr<ProcessSession>> writers;
    for (int k = 0; k < kPrograms; ++k)
        writers.push_back(std::make_unique<ProcessSession>(path(), kLongWait));
    for (auto& writer : writers)
        writer->send("BEGIN FOR i IN 1 .. " + std::to_string(kTransactions) +
                     " LOOP INSERT INTO ZEVRA.ITEM VALUES (i); COMMIT; END LOOP; END;");
    for (auto& writer : writers)
        EXPECT_EQ(writer->answer(), "0");
    EXPECT_EQ(one("SELECT COUNT(*) FROM ZEVRA.ITEM"), Value(1 + kPrograms * kTransactions));
}

TEST_F(LockingTest, AProgramKilledInItsTransactionLeavesTheTurnToTheOthers) {
    ProcessSession holder(path(), kLongWait), other(path(), kShortWait);
    holder.startTransaction();
    ASSERT_EQ(holder.run("INSERT INTO ZEVRA.ITEM VALUES (2)"), "1");
    holder.kill();
    EXPECT_EQ(other.run("INSERT INTO ZEVRA.ITEM VALUES (3)"), "1");
    EXPECT_EQ(one("SELECT COUNT(*) FROM ZEVRA.ITEM"), Value(2));
}

// The wait given up stays queued in the kernel; the turn it gets later goes back at once.
TEST_F(LockingTest, AWriterThatGaveUpWaitingKeepsTheTurnFromNoOne) {
    ProcessSession holder(path(), kLongWait), other(path(), kShortWait);
    holder.startTransaction();
    ASSERT_EQ(holder.run("INSERT INTO ZEVRA.ITEM VALUES (2)"), "1");
    db().setLockTimeout(kShortWait);
    EXPECT_EQ(oraMessage([&] { run("INSERT INTO ZEVRA.ITEM VALUES (3)"); }), kBusy);
    ASSERT_EQ(holder.run("COMMIT"), "0");
    EXPECT_EQ(other.run("INSERT INTO ZEVRA.ITEM VALUES (4)"), "1");
    run("INSERT INTO ZEVRA.ITEM VALUES (5)");
    EXPECT_EQ(other.run("SELECT SUM(ID) FROM ZEVRA.ITEM"), "12");
}

TEST_F(LockingTest, ASecondSessionOfThisProgramWaitsForTheFirstsTurnUpToItsTimeout) {
    auto second = Session::openAsOwner(path());
    second->setLockTimeout(kShortWait);
    db().startTransaction();
    run("INSERT INTO ZEVRA.ITEM VALUES (2)");
    EXPECT_EQ(oraMessage([&] { second->execute("INSERT INTO ZEVRA.ITEM VALUES (3)"); }), kBusy);
    db().commit();
    second->execute("INSERT INTO ZEVRA.ITEM VALUES (4)");
    EXPECT_EQ(one("SELECT SUM(ID) FROM ZEVRA.ITEM"), Value(7));
}

std::string integrityCheck(const std::string& path) {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(raw, "PRAGMA integrity_check", -1, &check, nullptr);
    std::string result = sqlite3_step(check) == SQLITE_ROW
                             ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0))
                             : sqlite3_errmsg(raw);
    sqlite3_finalize(check);
    sqlite3_close(raw);
    return result;
}

// Rows wider than SQLite's page cache, so that the block's uncommitted pages are already in
// the write-ahead log when the program dies.
TEST_F(LockingTest, AProgramKilledInTheMiddleOfABlockLeavesNoRowAndASoundFile) {
    run("CREATE TABLE ZEVRA.CARGA (TEXTO VARCHAR2(4000))");
    ProcessSession child(path(), kLongWait);
    child.send(
        "BEGIN FOR i IN 1 .. 2000 LOOP INSERT INTO ZEVRA.CARGA VALUES (RPAD('x', 4000, 'x')); "
        "END LOOP; ZEVRA.PKG_PROCESSO.AVISA; LOOP NULL; END LOOP; END;");
    ASSERT_EQ(child.answer(), "AVISO");
    child.kill();
    EXPECT_EQ(one("SELECT COUNT(*) FROM ZEVRA.CARGA"), Value(0));
    EXPECT_EQ(integrityCheck(path()), "ok");
    run("INSERT INTO ZEVRA.CARGA VALUES ('depois')");  // the lock went with the program
    EXPECT_EQ(one("SELECT COUNT(*) FROM ZEVRA.CARGA"), Value(1));
}

}  // namespace
}  // namespace db::testing
