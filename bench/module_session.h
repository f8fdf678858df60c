// The module as the purchasing benchmarks run it: its context installed, the data module made
// and its connection attached to a session of the benchmark's (the owner's, or a login's).
#pragma once

#include <memory>

#include "db/session.h"
#include "shell/data_module_library.h"
#include "shell/module_context.h"

class ModuleSession {
  public:
    explicit ModuleSession(std::unique_ptr<db::Session> session) : session_(std::move(session)) {
        shell::SetModuleContext(&context_);
        dataModule_ = new shell::TDataModule_Library(nullptr, "Quintoral_2");
        context_.languages = &dataModule_->siLangDispatcher_Main;
        dataModule_->Database1.Attach(*session_);
    }
    ~ModuleSession() {
        context_.languages = nullptr;
        dataModule_->Free();
        shell::SetModuleContext(nullptr);
    }
    ModuleSession(const ModuleSession&) = delete;
    ModuleSession& operator=(const ModuleSession&) = delete;

    db::Session& Session() const { return *session_; }

  private:
    shell::ModuleContext context_;
    shell::TDataModule_Library* dataModule_ = nullptr;
    std::unique_ptr<db::Session> session_;
};
