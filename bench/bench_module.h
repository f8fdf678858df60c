// What the window benchmarks set up as a module would: the module context, the data module and
// a login of a demo user with the role enabled, Database1 attached to it on a company. Made
// once the QApplication exists and freed before it goes.
#pragma once

#include <memory>
#include <string>

#include "database/database.h"
#include "db/session.h"
#include "shell/data_module_library.h"
#include "shell/module_context.h"

struct BenchModule {
    BenchModule(const std::string& path, const std::string& user, const std::string& password,
                const std::string& rolePassword, double company) {
        shell::SetModuleContext(&context);
        dataModule = new shell::TDataModule_Library(nullptr, context.moduleName);
        context.languages = &dataModule->siLangDispatcher_Main;
        session = db::Session::login(path, user, password);
        session->setRole(database::kUserRole, rolePassword);
        dataModule->Database1.Attach(*session);
        auto block = session->prepare("BEGIN ZEVRA.PKG_ZEVRA.SET_EMPRESA(:empresa); END;");
        block->bind("EMPRESA", company);
        block->execute();
    }
    ~BenchModule() {
        context.languages = nullptr;
        dataModule->Free();
        shell::SetModuleContext(nullptr);
    }
    BenchModule(const BenchModule&) = delete;
    BenchModule& operator=(const BenchModule&) = delete;

    shell::ModuleContext context;
    shell::TDataModule_Library* dataModule = nullptr;
    std::unique_ptr<db::Session> session;
};
