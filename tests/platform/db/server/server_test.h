// The fixture of the server store's tests: the program's one throwaway server (started
// before the first test, stopped after the last) and a fresh database of it per test, named
// after the test and removed after it, with two connections to it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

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

}  // namespace db::testing
