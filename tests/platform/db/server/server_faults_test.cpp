// Faults under sessions on the server: a session's program killed in the middle of a
// transaction, and the server restarted under open sessions. What was committed stays, what
// was not is gone, and a session that lost its connection says so at its next call.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "db/session.h"
#include "named_cases.h"
#include "process_session.h"
#include "server_test.h"

namespace db::testing {
namespace {

using namespace std::chrono_literals;
using Rows = std::vector<std::vector<Value>>;

class ServerFaultsTest : public OwnerSessionTest {
  protected:
    void SetUp() override {
        OwnerSessionTest::SetUp();
        owner().execute("CREATE TABLE STOCK (ID NUMBER(6) PRIMARY KEY, QTY NUMBER(6))");
        owner().execute("INSERT INTO STOCK VALUES (1, 10)");
    }
};

std::string oraCode(const std::string& message) {
    return message.substr(0, 9);
}

TEST_F(ServerFaultsTest, AKilledSessionLeavesNothingOfItsTransaction) {
    ProcessSession child(uri(), 5000ms);
    EXPECT_EQ(child.run("INSERT INTO STOCK VALUES (2, 20)"), "1");
    child.startTransaction();
    EXPECT_EQ(child.run("INSERT INTO STOCK VALUES (3, 30)"), "1");
    EXPECT_EQ(child.run("INSERT INTO STOCK VALUES (4, 40)"), "1");
    EXPECT_EQ(child.run("UPDATE STOCK SET QTY = 99 WHERE ID IN (1, 2)"), "2");
    child.kill();
    // The server undoes the transaction when the connection drops: its row locks go with it,
    // so these writes do not wait out the lock timeout.
    owner().setLockTimeout(5s);
    EXPECT_EQ(owner().execute("UPDATE STOCK SET QTY = 5 WHERE ID IN (1, 2)"), 2);
    owner().execute("INSERT INTO STOCK VALUES (3, 31)");
    EXPECT_EQ(owner().query("SELECT ID, QTY FROM STOCK ORDER BY ID"),
              (Rows{{Value(1), Value(5)}, {Value(2), Value(5)}, {Value(3), Value(31)}}));
}

TEST_F(ServerFaultsTest, ARestartEndsOpenSessionsWithTheLostConnection) {
    owner().createUser("ANA", "secret-1");
    owner().execute("GRANT SELECT ON STOCK TO ANA");
    auto idle = Session::openAsOwner(uri());
    EXPECT_EQ(idle->queryValue("SELECT COUNT(*) FROM STOCK"), Value(1));
    auto writing = Session::openAsOwner(uri());
    writing->startTransaction();
    writing->execute("INSERT INTO STOCK VALUES (2, 20)");

    restartServer();

    // The write sent after the restart reaches no server; the call after says so again.
    const std::string lost = oraMessage([&] { idle->execute("INSERT INTO STOCK VALUES (3, 30)"); });
    EXPECT_EQ(oraCode(lost), "ORA-03113") << lost;
    EXPECT_EQ(oraCode(oraMessage([&] { idle->query("SELECT * FROM STOCK"); })), "ORA-03114");
    // A transaction does not go on on another connection, nor does its commit pretend.
    EXPECT_EQ(oraCode(oraMessage([&] { writing->execute("INSERT INTO STOCK VALUES (4, 40)"); })),
              "ORA-03113");
    EXPECT_TRUE(writing->inTransaction());
    EXPECT_EQ(oraCode(oraMessage([&] { writing->commit(); })), "ORA-03114");
    EXPECT_EQ(oraCode(oraMessage([&] { writing->rollback(); })), "ORA-03114");
    idle.reset();
    writing.reset();

    // New sessions work, and see only what was committed before the restart.
    auto again = Session::openAsOwner(uri());
    EXPECT_EQ(again->query("SELECT ID, QTY FROM STOCK"), (Rows{{Value(1), Value(10)}}));
    auto ana = Session::login(uri(), "ANA", "secret-1");
    EXPECT_EQ(ana->queryValue("SELECT COUNT(*) FROM SYS.STOCK"), Value(1));
}

}  // namespace
}  // namespace db::testing
