// A fresh demo database per test with the direct-order module as its windows find it: the
// module's own context and profile (quintoral_3::Context), its data module Global_Library
// with DBXConnection opened by the host's parameter text as ANA on company 1, dialogs answered
// by a script, the errors that reach the application and the statements the module's session
// received, as the windows sent them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/database.h"
#include "db/session.h"
#include "db/value.h"
#include "support/temp_dir.h"
#include "ui/dialog_script.h"

namespace directorders_test {

class DirectOrdersTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Opens the module's connection anew for the user (the demo password) on the company.
    void Connect(const std::string& user, int company);
    data::TDatabase& DBXConnection();
    // A value read through the module's session, which sees its own IN-list rows.
    db::Value Ask(const std::string& sql, const std::vector<db::Value>& binds = {});
    // The values of an IN-list key of the module's session, in their order, joined by ",".
    std::string ClausulaIn(int chave);
    // A statement of the database's owner, committed, for what a test sets up.
    void AsOwner(const std::string& sql);
    // The statements the module's session received since the last call.
    std::vector<std::string> TakeTrace();

    support::TempDir dir_;
    std::string path_;
    ui::DialogScript dialogs{[](const std::string& failure) { ADD_FAILURE() << failure; }};
    std::vector<std::string> errors;

  private:
    std::vector<std::string> trace_;
};

}  // namespace directorders_test
