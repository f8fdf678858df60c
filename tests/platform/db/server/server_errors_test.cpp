// Each SQLSTATE the table maps, made by a real statement on the throwaway server, and the ORA
// error it becomes, the server's own message on the line after.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "named_cases.h"
#include "server_test.h"

namespace db::testing {
namespace {

using server::StatementWrites;
using server::WriteKind;

// The key on id, v NOT NULL without a default and s of at most three characters each give some
// case its way to fail: a second id 1, a row without v, the four letters 'abcd'. The key
// constraint has no name here, so the server calls it t_pkey, which the expected texts rely on.
const std::vector<std::string> kTable = {
    "CREATE TABLE t (id int PRIMARY KEY, v int NOT NULL, s varchar(3))",
    "INSERT INTO t VALUES (1, 1, 'a')"};
// Child row 1 points at parent row 1 through a reference without ON DELETE or ON UPDATE actions,
// so the server refuses to delete or renumber the parent. The expected texts depend on the name
// the server gives that reference, child_p_fkey.
const std::vector<std::string> kParentAndChild = {
    "CREATE TABLE parent (id int PRIMARY KEY)", "INSERT INTO parent VALUES (1)",
    "CREATE TABLE child (id int PRIMARY KEY, p int REFERENCES parent)",
    "INSERT INTO child VALUES (1, 1)"};

// Takes the first list by value, so a case can add statements to kTable without changing what the
// other cases copy from it. RowChangedSinceSnapshot uses it to create the table, fill it, begin
// and read, in that order.
std::vector<std::string> operator+(std::vector<std::string> first,
                                   const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

struct ErrorCase {
    std::string name;
    // May end inside an open transaction: RowChangedSinceSnapshot leaves its REPEATABLE READ
    // snapshot taken for the failing statement to run in.
    std::vector<std::string> setup;  // on the test's connection
    // RowLockedNowait stops after SELECT ... FOR UPDATE without a commit, so the row lock is still
    // held when the first connection asks for it.
    std::vector<std::string> other;  // then on a second connection to the same database
    std::string statement;           // then on the first, which fails so
    // The kind and the table of the write, left empty for statements that write no table. The two
    // null cases get the same server text but expect ORA-01400 for an insert and ORA-01407 for an
    // update, so that text alone can't tell them apart.
    StatementWrites writes;
    // The whole text, compared exactly. An error the server raises with an ORA text already in it
    // stays one line, and an unmapped state carries its SQLSTATE and message inside the arguments
    // of ORA-00600.
    std::string expected;
};

// clang-format off
const ErrorCase kErrorCases[] = {
    {"UniqueKey", kTable, {}, "INSERT INTO t VALUES (1, 2, 'b')", {WriteKind::Insert, "public.t"},
     "ORA-00001: unique constraint (public.t_pkey) violated\n"
     "duplicate key value violates unique constraint \"t_pkey\""},
    {"RowLockedNowait", kTable, {"BEGIN", "SELECT * FROM t FOR UPDATE"},
     "SELECT * FROM t FOR UPDATE NOWAIT", {},
     "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired\n"
     "could not obtain lock on row in relation \"t\""},
    {"RowChangedSinceSnapshot",
     kTable + std::vector<std::string>{"BEGIN ISOLATION LEVEL REPEATABLE READ", "SELECT * FROM t"},
     {"UPDATE t SET v = 2"}, "UPDATE t SET v = 3", {WriteKind::Update, "public.t"},
     "ORA-08177: can't serialize access for this transaction\n"
     "could not serialize access due to concurrent update"},
    {"NoSuchTable", {}, {}, "SELECT * FROM nowhere", {},
     "ORA-00942: table or view does not exist\nrelation \"nowhere\" does not exist"},
    {"NoSuchSequence", {}, {}, "SELECT 1 + nextval('nope')", {},
     "ORA-02289: sequence does not exist\nrelation \"nope\" does not exist"},
    {"NoSuchColumn", kTable, {}, "SELECT nope FROM t", {},
     "ORA-00904: \"nope\": invalid identifier\ncolumn \"nope\" does not exist"},
    {"NoSuchQualifiedColumn", kTable, {}, "SELECT t.\"Nope\" FROM t", {},
     "ORA-00904: \"t\".\"Nope\": invalid identifier\ncolumn t.Nope does not exist"},
    {"NoSuchColumnAfterAccents", kTable, {}, "SELECT 'ação', nope FROM t", {},
     "ORA-00904: \"nope\": invalid identifier\ncolumn \"nope\" does not exist"},
    {"ParentKeyNotFoundOnInsert", kParentAndChild, {}, "INSERT INTO child VALUES (2, 9)",
     {WriteKind::Insert, "public.child"},
     "ORA-02291: integrity constraint (public.child_p_fkey) violated - parent key not found\n"
     "insert or update on table \"child\" violates foreign key constraint \"child_p_fkey\""},
    {"ParentKeyNotFoundOnUpdateOfChild", kParentAndChild, {}, "UPDATE child SET p = 9",
     {WriteKind::Update, "public.child"},
     "ORA-02291: integrity constraint (public.child_p_fkey) violated - parent key not found\n"
     "insert or update on table \"child\" violates foreign key constraint \"child_p_fkey\""},
    {"ChildRecordFoundOnDelete", kParentAndChild, {}, "DELETE FROM parent",
     {WriteKind::Delete, "public.parent"},
     "ORA-02292: integrity constraint (public.child_p_fkey) violated - child record found\n"
     "update or delete on table \"parent\" violates foreign key constraint \"child_p_fkey\" on "
     "table \"child\""},
    {"ChildRecordFoundOnUpdateOfParent", kParentAndChild, {}, "UPDATE parent SET id = 2",
     {WriteKind::Update, "public.parent"},
     "ORA-02292: integrity constraint (public.child_p_fkey) violated - child record found\n"
     "update or delete on table \"parent\" violates foreign key constraint \"child_p_fkey\" on "
     "table \"child\""},
    {"NullInsertedIntoMandatoryColumn", kTable, {}, "INSERT INTO t (id) VALUES (2)",
     {WriteKind::Insert, "public.t"},
     "ORA-01400: cannot insert NULL into (\"public\".\"t\".\"v\")\n"
     "null value in column \"v\" of relation \"t\" violates not-null constraint"},
    {"MandatoryColumnUpdatedToNull", kTable, {}, "UPDATE t SET v = NULL",
     {WriteKind::Update, "public.t"},
     "ORA-01407: cannot update (\"public\".\"t\".\"v\") to NULL\n"
     "null value in column \"v\" of relation \"t\" violates not-null constraint"},
    {"TextTooLong", kTable, {}, "INSERT INTO t VALUES (2, 2, 'abcd')",
     {WriteKind::Insert, "public.t"},
     "ORA-12899: value too large for column ? (actual: ?, maximum: 3)\n"
     "value too long for type character varying(3)"},
    {"NumberBeyondItsPrecision", {}, {}, "SELECT 1000::numeric(3,0)", {},
     "ORA-01438: value larger than specified precision allowed for this column\n"
     "numeric field overflow"},
    {"DivisionByZero", {}, {}, "SELECT 1 / 0", {},
     "ORA-01476: divisor is equal to zero\ndivision by zero"},
    {"NumberBeyondPrecision", {"CREATE TABLE n (v numeric(4,2))"}, {},
     "INSERT INTO n VALUES (123.4)", {WriteKind::Insert, "public.n"},
     "ORA-01438: value larger than specified precision allowed for this column\n"
     "numeric field overflow"},
    {"CheckConstraint", {"CREATE TABLE c (v int CONSTRAINT c_positive CHECK (v > 0))"}, {},
     "INSERT INTO c VALUES (0)", {WriteKind::Insert, "public.c"},
     "ORA-02290: check constraint (public.c_positive) violated\n"
     "new row for relation \"c\" violates check constraint \"c_positive\""},
    {"SubqueryOfTwoRows", {}, {}, "SELECT (SELECT 1 UNION ALL SELECT 2)", {},
     "ORA-01427: single-row subquery returns more than one row\n"
     "more than one row returned by a subquery used as an expression"},
    {"GroupFunctionInWhere", kTable, {}, "SELECT id FROM t WHERE v = max(v)", {},
     "ORA-00934: group function is not allowed here\n"
     "aggregate functions are not allowed in WHERE"},
    {"StatementCancelled", {"SET statement_timeout = 50"}, {}, "SELECT pg_sleep(5)", {},
     "ORA-01013: user requested cancel of current operation\n"
     "canceling statement due to statement timeout"},
    {"TextIsNoNumber", {}, {}, "SELECT 'x'::numeric", {},
     "ORA-01722: invalid number\ninvalid input syntax for type numeric: \"x\""},
    {"RaisedByTheEnginesFunctions", {}, {},
     "DO $$ BEGIN RAISE USING ERRCODE = 'ZV000', MESSAGE = 'ORA-01722: invalid number'; END $$", {},
     "ORA-01722: invalid number"},
    {"UnmappedStateIsInternal", {}, {}, "SELEC 1", {},
     "ORA-00600: internal error code, arguments: [server 42601], "
     "[syntax error at or near \"SELEC\"]"},
};
// clang-format on

class ServerErrors : public ServerTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(ServerErrors, BecomeTheEnginesError) {
    const ErrorCase& row = GetParam();
    // The setup goes first: the second connection needs the committed table, and its UPDATE in
    // RowChangedSinceSnapshot has to come after the SELECT that took the snapshot. In the other
    // order the last UPDATE would see the new row and succeed.
    for (const std::string& sql : row.setup)
        db().execute(sql);
    for (const std::string& sql : row.other)
        other().execute(sql);
    EXPECT_EQ(oraMessage([&] { db().execute(row.statement, {}, row.writes); }), row.expected);
}

// gtest wants the names rowName gives to be unique within the table and made of letters, digits
// and underscores, which a new row has to respect.
INSTANTIATE_TEST_SUITE_P(Table, ServerErrors, ::testing::ValuesIn(kErrorCases), rowName<ErrorCase>);

// Two sessions that each wait for the other's row: the server picks the one whose wait it
// checks first, made the test's own by the shorter deadlock timeout.
TEST_F(ServerTest, DeadlockIsOra00060) {
    db().execute("CREATE TABLE t (id int PRIMARY KEY, v int)");
    // Committed before either BEGIN, so both sessions see both rows and can lock one each.
    db().execute("INSERT INTO t VALUES (1, 0), (2, 0)");
    db().execute("SET deadlock_timeout = '100ms'");
    // Far beyond the sleep below. The waiter starts at about 0 ms and would check at 10 s, while
    // the first session starts to wait at about 200 ms and checks at about 300 ms, so the first
    // one is the victim.
    other().execute("SET deadlock_timeout = '10s'");
    db().execute("BEGIN");
    db().execute("UPDATE t SET v = 1 WHERE id = 1");
    other().execute("BEGIN");
    other().execute("UPDATE t SET v = 2 WHERE id = 2");
    // Needs a thread of its own, as the call blocks until the first session lets go of row 1.
    std::thread waiter([&] { other().execute("UPDATE t SET v = 2 WHERE id = 1"); });
    // The waiter's update is queued behind the first session's row before that one waits.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // Asking for row 2 closes the circle: this session holds row 1 and waits for the other, which
    // holds row 2 and waits for row 1.
    EXPECT_EQ(oraMessage([&] { db().execute("UPDATE t SET v = 1 WHERE id = 2"); }),
              "ORA-00060: deadlock detected while waiting for resource\ndeadlock detected");
    // The error aborts the first transaction and frees row 1, so the waiter's update finishes
    // without a ROLLBACK here. The check above is an EXPECT, which goes on to this join even when
    // it fails; leaving with the thread unjoined would end the program.
    waiter.join();
}

// The connection a server ends is ORA-03113 for the call that finds it gone, with the client
// library's account, and ORA-03114 for every call after.
TEST_F(ServerTest, LostConnectionIsOra03113ThenOra03114) {
    // Asked while the connection still lives, since the second session needs the number to end it.
    const int pid = db().backendPid();
    other().execute("SELECT pg_terminate_backend($1::int)", {Value(pid)});
    const std::string lost = oraMessage([&] { db().execute("SELECT 1"); });
    EXPECT_TRUE(lost.starts_with("ORA-03113: end-of-file on communication channel\n")) << lost;
    EXPECT_NE(lost.find("terminating connection due to administrator command"), std::string::npos)
        << lost;
    const std::string after = oraMessage([&] { db().execute("SELECT 1"); });
    // Everything after the first line break of the earlier error has to come back word for word,
    // so the session keeps the account of how it was lost and only the ORA line changes.
    EXPECT_EQ(after, "ORA-03114: not connected to ORACLE\n" + lost.substr(lost.find('\n') + 1));
    // A connection closed by its own side has no loss to discover: its first call afterwards
    // already gets ORA-03114, with a fixed text where the account would be.
    other().close();
    EXPECT_EQ(oraMessage([&] { other().execute("SELECT 1"); }),
              "ORA-03114: not connected to ORACLE\nthe connection was closed");
}

}  // namespace
}  // namespace db::testing
