// The server store's connection on the throwaway server: values bound and read back as the
// engine's kinds, rows as the server's text, and a server that is not there.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine_test_support.h"
#include "named_cases.h"
#include "server_test.h"
#include "support/temp_dir.h"

namespace db::testing {
namespace {

using server::ServerConnection;

// One row of the table: the query returns a single value, compared with the expected one.
// 9007199254740993 is 2^53 + 1, which a double cannot hold, so that case catches a detour through
// floating point. Dates are day numbers with the time as a fraction: 46374 is 2026-12-18, and
// 46374.5 is noon of that day.
struct ValueCase {
    std::string name;
    std::string query;  // of one value
    // Bound in order to $1, $2 and so on. The casts in the query fix the server type of each
    // value.
    std::vector<Value> parameters;
    Value expected;
};

// clang-format off
const ValueCase kValueCases[] = {
    {"WholeNumberIsInteger",        "SELECT $1::numeric",          {Value(42)},                Value(42)},
    {"BigintBeyondDoubleStaysExact", "SELECT $1::int8",            {Value(INT64_C(9007199254740993))},
                                                                                                Value(INT64_C(9007199254740993))},
    {"WholeWithZeroDecimalsIsInteger", "SELECT 7.00::numeric(10,2)", {},                Value(7)},
    {"FractionIsReal",              "SELECT $1::numeric(10,2)",    {Value(12.5)},              Value(12.5)},
    {"ShortestDecimalTravels",      "SELECT $1::numeric + 0.2",    {Value(0.1)},               Value(0.3)},
    {"TextWithAccents",             "SELECT $1::varchar",          {Value("ação")},            Value("ação")},
    {"EmptyTextIsNull",             "SELECT ''::varchar",          {},                         Value()},
    {"NullParameter",               "SELECT $1::numeric",          {Value()},                  Value()},
    {"DateWithTime",                "SELECT $1::timestamp(0)",     {Value::date(46374.5)},     Value::date(46374.5)},
    {"DayOfDateType",               "SELECT DATE '2026-12-18'",    {},                         Value::date(46374)},
    {"DateArithmeticOnServer",      "SELECT $1::timestamp(0) + interval '1 day'",
                                                                   {Value::date(46374.25)},    Value::date(46375.25)},
    {"BlobWithZeroBytes",           "SELECT $1::bytea",            {Value::blob({0, 1, 255, 0})},
                                                                                                Value::blob({0, 1, 255, 0})},
};
// clang-format on

class ServerValues : public ServerTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(ServerValues, ComeBackAsTheEnginesKinds) {
    const ValueCase& row = GetParam();
    const server::ServerRows rows = db().execute(row.query, row.parameters);
    // An assertion that stops the test, since the cell read next needs a row to exist.
    ASSERT_EQ(rows.rowCount(), 1);
    EXPECT_EQ(rows.value(0, 0), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, ServerValues, ::testing::ValuesIn(kValueCases), rowName<ValueCase>);

// The query itself succeeds. The error comes from turning the cell into a Value, which is why just
// that call is wrapped.
TEST_F(ServerTest, DateBeforeTheFirstYearIsOra01841) {
    const server::ServerRows rows = db().execute("SELECT DATE '0044-03-15 BC'");
    EXPECT_EQ(oraMessage([&] { rows.value(0, 0); }),
              "ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
}

// Cells are converted one at a time, so the first cell's overflow leaves the second readable.
// 1e400 is above the largest double, about 1.8e308, while -1e-400 is nearer to zero than the
// smallest one and becomes 0.
TEST_F(ServerTest, NumberBeyondADoubleIsOra01426AndBelowTheLeastIsZero) {
    const server::ServerRows rows = db().execute("SELECT 1e400::numeric, -1e-400::numeric");
    EXPECT_EQ(oraMessage([&] { rows.value(0, 0); }), "ORA-01426: numeric overflow");
    EXPECT_EQ(rows.value(0, 1), Value(0.0));
}

TEST_F(ServerTest, WritesCountTheirRowsAndRowsReadAsText) {
    db().execute("CREATE TABLE item (id int PRIMARY KEY, name varchar(20), price numeric)");
    for (int id : {1, 2, 3}) {
        // The prices go in as 1.5, 3 and 4.5.
        EXPECT_EQ(db().execute("INSERT INTO item VALUES ($1, $2, $3)",
                               {Value(id), Value("item " + std::to_string(id)), Value(id * 1.5)})
                      .affectedRows(),
                  1);
    }
    // Rows 2 and 3 match, so their prices become 3 and 9 and the count is 2.
    EXPECT_EQ(
        db().execute("UPDATE item SET price = price * 2 WHERE id > $1", {Value(1)}).affectedRows(),
        2);
    const server::ServerRows rows = db().execute("SELECT id, name, price FROM item ORDER BY id");
    ASSERT_EQ(rows.rowCount(), 3);
    ASSERT_EQ(rows.columnCount(), 3);
    EXPECT_EQ(rows.columnName(1), "name");
    EXPECT_EQ(rows.text(2, 1), "item 3");
    // Row and column count from zero, so this is the price of item 3. The text keeps the numeric's
    // scale: 4.5 * 2 reads "9.0", not "9".
    EXPECT_EQ(rows.text(2, 2), "9.0");
    EXPECT_FALSE(rows.isNull(0, 2));
}

// A server that is not there is named by its database, folder and port, never by the URI,
// whose password stays out of the message.
TEST(ServerConnection, NoServerIsOra12154WithoutThePassword) {
    // libpq takes a host that begins with a slash as the folder of a Unix socket. An empty folder
    // has no socket, so the connection fails at once and without the network.
    support::TempDir empty;
    const std::string uri = "postgresql://ana:s3cret-pw@/zevra?host=" + empty.path().string();
    const std::string message = oraMessage([&] { ServerConnection connection(uri); });
    // The URI gives no port, so the message shows the default 5432. The newline at the end of the
    // prefix shows that further detail follows the first line.
    EXPECT_TRUE(
        message.starts_with("ORA-12154: TNS:could not resolve the connect identifier "
                            "specified: zevra on " +
                            empty.path().string() + " port 5432\n"))
        << message;
    // Searches the whole message, including the detail after the first line.
    EXPECT_EQ(message.find("s3cret-pw"), std::string::npos) << message;
}

// A socket that takes the connection and never answers: the start gives up when the URI's
// connect_timeout runs out (libpq counts it in whole seconds of the clock, so a little under
// two may pass).
TEST(ServerConnection, AServerThatNeverAnswersIsOra12154WhenTheTimeoutRunsOut) {
    support::TempDir folder;
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listening, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The name libpq looks for in the host folder: the prefix .s.PGSQL. and the port, 5432 by
    // default.
    const std::string path = folder.file(".s.PGSQL.5432");
    // Strictly less, to leave room for the terminating zero. The copy below writes none and relies
    // on the address having been zeroed.
    ASSERT_LT(path.size(), sizeof address.sun_path);
    path.copy(address.sun_path, path.size());
    ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // Listening is enough for the client's connect to succeed, as the kernel queues it. With no
    // accept and no reply, the client is left waiting for the server's first answer.
    ASSERT_EQ(::listen(listening, 4), 0);
    const std::string uri =
        "postgresql:///zevra?host=" + folder.path().string() + "&connect_timeout=2";
    const auto started = std::chrono::steady_clock::now();
    const std::string message = oraMessage([&] { ServerConnection connection(uri); });
    const auto waited = std::chrono::steady_clock::now() - started;
    ::close(listening);
    EXPECT_TRUE(message.starts_with("ORA-12154: ")) << message;
    EXPECT_NE(message.find("timeout expired"), std::string::npos) << message;
    // The lower bound tells a real wait from an immediate refusal, and the upper one shows that
    // the two-second limit was applied.
    EXPECT_GE(waited, std::chrono::seconds(1));
    EXPECT_LT(waited, std::chrono::seconds(10));
}

}  // namespace
}  // namespace db::testing
