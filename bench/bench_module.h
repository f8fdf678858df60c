// What the window and module benchmarks set up as a module would: the module context, the data
// module and Database1 attached to a session of the benchmark's: a login of a demo user with
// the role enabled on a company, or any session (the owner's). Made once the QApplication
// exists and freed before it goes.
#pragma once

#include <memory>
#include <string>

#include "database/database.h"
#include "db/session.h"
#include "shell/data_module_library.h"
#include "shell/module_context.h"

struct BenchModule {
    explicit BenchModule(std::unique_ptr<db::Session> attached) : session(std::move(attached)) {
        shell::SetModuleContext(&context);
        dataModule = new shell::TDataModule_Library(nullptr, context.moduleName);
        context.languages = &dataModule->siLangDispatcher_Main;
        dataModule->Database1.Attach(*session);
    }
    BenchModule(const std::string& path, const std::string& user, const std::string& password,
                const std::string& rolePassword, double company)
        : BenchModule(Login(path, user, password, rolePassword, company)) {}
    ~BenchModule() {
        context.languages = nullptr;
        dataModule->Free();
        shell::SetModuleContext(nullptr);
    }
    BenchModule(const BenchModule&) = delete;
    BenchModule& operator=(const BenchModule&) = delete;

    static std::unique_ptr<db::Session> Login(const std::string& path, const std::string& user,
                                              const std::string& password,
                                              const std::string& rolePassword, double company) {
        auto session = db::Session::login(path, user, password);
        session->setRole(database::kUserRole, rolePassword);
        auto block = session->prepare("BEGIN ZEVRA.PKG_ZEVRA.SET_EMPRESA(:empresa); END;");
        block->bind("EMPRESA", company);
        block->execute();
        return session;
    }

    shell::ModuleContext context;
    shell::TDataModule_Library* dataModule = nullptr;
    std::unique_ptr<db::Session> session;
};
