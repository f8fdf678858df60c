// A fresh demo database per test, logged in as a demo user, with the module's database
// "Data_Base" attached to that session (as the data module attaches it to the host's), and
// the statements the session received, as the routines sent them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/database.h"
#include "database/database.h"
#include "db/session.h"
#include "support/demo_database.h"
#include "support/temp_dir.h"

namespace shell_test {

class ZevraDatabaseTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { database::registerRoutines(); }
    void SetUp() override { Connect("ANA"); }

    // Attaches "Data_Base" to a new login of the user.
    void Connect(const std::string& user, const std::string& password = support::demoPassword()) {
        database_.Detach();
        session_ = db::Session::login(path_, user, password);
        session_->addTraceObserver([this](const db::TraceEvent& e) { trace_.push_back(e.sql); });
        database_.Attach(*session_);
    }

    db::Session& Session() { return *session_; }

    void SetCompany(double company) {
        auto block = session_->prepare("BEGIN ZEVRA.PKG_ZEVRA.SET_EMPRESA(:empresa); END;");
        block->bind("EMPRESA", company);
        block->execute();
    }

    // The statements received since the last call.
    std::vector<std::string> TakeTrace() { return std::exchange(trace_, {}); }

    support::TempDir dir_;
    std::string path_ = support::freshDemoDatabase(dir_);

  private:
    std::unique_ptr<db::Session> session_;
    data::TDatabase database_{"Data_Base"};
    std::vector<std::string> trace_;
};

}  // namespace shell_test
