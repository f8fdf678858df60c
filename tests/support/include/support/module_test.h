// A fresh demo database per test with the module as its windows find it: the module context
// (the connection name, the data module's language dispatcher, the lookup windows a test
// makes), the data module, whose Database1 is attached to a login of a demo user on a company,
// dialogs answered by a script, the errors that reach the application, and the statements the
// session received, as the windows sent them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/database.h"
#include "db/session.h"
#include "framework/module_context.h"
#include "lang/language_dispatcher.h"
#include "shell/data_module_library.h"
#include "support/temp_dir.h"
#include "ui/dialog_script.h"

namespace support {

class ModuleTest : public ::testing::Test {
  protected:
    // The context and the data module exist from construction, so that a fixture's members
    // may already make queries on the module's connection.
    ModuleTest();
    ~ModuleTest() override;
    static void SetUpTestSuite();
    // Logs in ANA on company 1, as the host does.
    void SetUp() override;
    // Frees the lookup windows left in the context.
    void TearDown() override;

    // A new login of the user with the demo password and the role enabled, as the host logs
    // in, Database1 attached to it and the company made the session's current one (none: the
    // session's own, as no host left it); the trace starts empty.
    void Connect(const std::string& user, std::optional<double> company = 1);
    void ConnectWithPassword(const std::string& user, const std::string& password,
                             std::optional<double> company = 1);
    void SetCompany(double company);
    void SetLanguage(int language);
    // Gives Database1 the host's parameters of the login, as the module's hand-over does, for
    // windows that open a connection of their own with them.
    void HostParameters(const std::string& user = "ANA");

    db::Session& Session() { return *session_; }
    data::TDatabase& Database1() { return dataModule_->Database1; }
    shell::TDataModule_Library& DataModule() { return *dataModule_; }
    lang::TsiLangDispatcher& Dispatcher() { return dataModule_->siLangDispatcher_Main; }
    framework::ModuleContext& Context() { return context_; }

    // The statements received since the last call.
    std::vector<std::string> TakeTrace();

    TempDir dir_;
    std::string path_;
    ui::DialogScript dialogs{[](const std::string& failure) { ADD_FAILURE() << failure; }};
    // The messages of the exceptions that reached the application's handler.
    std::vector<std::string> errors;

  private:
    framework::ModuleContext context_;
    std::unique_ptr<db::Session> session_;
    shell::TDataModule_Library* dataModule_ = nullptr;
    std::vector<std::string> trace_;
};

}  // namespace support
