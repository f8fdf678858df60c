#include "server_test.h"

#include <exception>
#include <memory>
#include <string>

#include "rtl/ascii.h"
#include "support/postgres_server.h"

namespace db::testing {
namespace {

class ServerEnvironment : public ::testing::Environment {
  public:
    // A server that does not start fails the run once, with its log, and runs no test.
    void SetUp() override {
        try {
            server_ = std::make_unique<support::PostgresServer>();
        } catch (const std::exception& e) {
            GTEST_FAIL() << e.what();
        }
    }
    void TearDown() override { server_.reset(); }
    static const support::PostgresServer& server() { return *server_; }

  private:
    static inline std::unique_ptr<support::PostgresServer> server_;
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new ServerEnvironment);

// "ServerTest.DeadlockIsOra00060" -> "servertest_deadlockisora00060", a name needing no
// quotes, within the server's 63 bytes.
std::string databaseNameOfTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
        c = rtl::ascii::IsLetterOrDigit(c) ? rtl::ascii::ToLower(c) : '_';
    return name.substr(0, 63);
}

}  // namespace

// A copy of template1 by its files, with little write-ahead log; removed after the test, so
// that a run holds one or two databases on disk, not one per test.
void ServerTest::SetUp() {
    database_ = databaseNameOfTest();
    server::ServerConnection(adminUri())
        .execute("CREATE DATABASE " + database_ + " STRATEGY FILE_COPY");
    uri_ = ServerEnvironment::server().uri(database_);
    db_ = std::make_unique<server::ServerConnection>(uri_);
    other_ = std::make_unique<server::ServerConnection>(uri_);
}

void ServerTest::TearDown() {
    db_.reset();
    other_.reset();
    server::ServerConnection(adminUri()).execute("DROP DATABASE " + database_ + " WITH (FORCE)");
}

void OwnerSessionTest::SetUp() {
    ServerTest::SetUp();
    owner_ = Session::create(uri());
}

void OwnerSessionTest::TearDown() {
    owner_.reset();
    ServerTest::TearDown();
}

std::string ServerTest::adminUri() {
    return ServerEnvironment::server().uri();
}

void ServerTest::restartServer() {
    ServerEnvironment::server().restart();
}

}  // namespace db::testing
