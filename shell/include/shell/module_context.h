// What the layers a module links need to know of that module: the name of its connection,
// its language dispatcher and its default company. Each module links its own copy of these
// static layers, so the installed context is always the module's own; the module fills one
// and installs it at its first export, before it makes any window.
//   Quintoral_2: "Data_Base", the data module's dispatcher, company 1.
//   A module without translation tables and with its own connection installs, say,
//   "DBXConnection", no dispatcher and company 0: the same windows then run on that
//   connection and stay Portuguese.
#pragma once

#include <string>

#include "lang/language_dispatcher.h"

namespace shell {

struct ModuleContext {
    virtual ~ModuleContext() = default;

    // The database name that every query of the module gives (matched without regard to case).
    std::string databaseName = "Data_Base";
    // The translated windows link their tables here; none leaves every window in Portuguese.
    lang::TsiLangDispatcher* languages = nullptr;
    // The company of a connection that the module opens itself when its parameters name none.
    double defaultCompany = 1;
    // Names the module's settings file (NAME.ini), which holds the database role's password.
    std::string moduleName = "Quintoral_2";
};

// Installs the context, owned by the module; null removes it.
void SetModuleContext(ModuleContext* context);
// The installed context; raises when no module has installed one.
ModuleContext& Module();
// The installed context or null, for code that may run after the module removed it.
ModuleContext* InstalledModule();

}  // namespace shell
