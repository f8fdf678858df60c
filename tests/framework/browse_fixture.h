// A fresh demo database per test with the module's data module, as the browse windows find it
// in the module: its "Data_Base" attached to a login of a demo user on a company, and its
// language dispatcher for the translated windows. Records the statements the session received.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "database/database.h"
#include "db/session.h"
#include "module_shell.h"
#include "support/demo_database.h"
#include "support/temp_dir.h"

namespace browse_test {

class BrowseFixture : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { database::registerRoutines(); }

    void SetUp() override {
        dataModule_ = new shell::TDataModule_Library(nullptr, "Quintoral_2");
        shell::DataModule_Library = dataModule_;
        Connect("ANA", 1);
    }

    void TearDown() override {
        shell::DataModule_Library = nullptr;
        dataModule_->Free();
    }

    void Connect(const std::string& user, double company) {
        dataModule_->Database1.Detach();
        session_ = db::Session::login(path_, user, support::demoPassword());
        session_->addTraceObserver([this](const db::TraceEvent& e) { trace_.push_back(e.sql); });
        dataModule_->Database1.Attach(*session_);
        auto block = session_->prepare("BEGIN ZEVRA.PKG_ZEVRA.SET_EMPRESA(:empresa); END;");
        block->bind("EMPRESA", company);
        block->execute();
        trace_.clear();
    }

    db::Session& Session() { return *session_; }
    void SetLanguage(int language) {
        dataModule_->siLangDispatcher_Main.SetActiveLanguage(language);
    }

    // The statements received since the last call.
    std::vector<std::string> TakeTrace() { return std::exchange(trace_, {}); }

  private:
    support::TempDir dir_;
    std::string path_ = support::freshDemoDatabase(dir_);
    std::unique_ptr<db::Session> session_;
    shell::TDataModule_Library* dataModule_ = nullptr;
    std::vector<std::string> trace_;
};

}  // namespace browse_test
