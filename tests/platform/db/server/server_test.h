// The fixture of the server store's tests: the program's one throwaway server (started
// before the first test, stopped after the last) and a fresh database of it per test, named
// after the test and removed after it, with two connections to it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "db/session.h"
#include "server_connection.h"

namespace db::testing {

class ServerTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The URI of the test's database, and of the server's first database, which every test
    // may use to look at or end another session.
    const std::string& uri() const { return uri_; }
    static std::string adminUri();
    // Stops and starts the program's server on its data: every connection to it is gone.
    static void restartServer();

    server::ServerConnection& db() { return *db_; }
    server::ServerConnection& other() { return *other_; }

  private:
    std::string database_;
    std::string uri_;
    std::unique_ptr<server::ServerConnection> db_;
    std::unique_ptr<server::ServerConnection> other_;
};

// With the engine's owner session on the test's database, opened before the test (a
// subclass's SetUp makes its tables through it) and closed before the database goes.
class OwnerSessionTest : public ServerTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    Session& owner() { return *owner_; }

  private:
    std::unique_ptr<Session> owner_;
};

}  // namespace db::testing
