/*
 * Keeps the loaded modules and takes each request from a window's name to the call of its export.
 * openWindow checks the names, loads the library on first use, connects the module to the session
 * and then shows the window. Language and company are held here and reach a module through
 * parameters() when it is attached. The optional stream gets a line for each step.
 */
#include "host/module_host.h"

#include <algorithm>

#include "db/session.h"
#include "ui/qt_translations.h"

namespace host {

// The session gets its NLS parameters and its company here, before a module can use it.
ModuleHost::ModuleHost(db::Session& session, Login login, std::filesystem::path folder,
                       std::ostream* steps)
    : session_(session), login_(std::move(login)), folder_(std::move(folder)), steps_(steps) {
    session_.execute("BEGIN ZEVRA.SET_NLS_PARAMETERS; END;");
    setCompany(company_);
}

// Popping from the back unloads in the reverse of the loading order; a vector leaves the order in
// which it destroys its elements open.
ModuleHost::~ModuleHost() {
    // Each module calls its LibExit as it goes, if finishAll has not.
    while (!loaded_.empty())
        loaded_.pop_back();
}

void ModuleHost::setLanguage(int language) {
    language_ = language;
    ui::LoadQtTranslations(language);
}

void ModuleHost::setCompany(int company) {
    // The session changes first: if this throws, company_ still holds the company the session had.
    session_.execute("BEGIN ZEVRA.PKG_ZEVRA.SET_EMPRESA(:1); END;", {db::Value(company)});
    company_ = company;
}

SessionParameters ModuleHost::parameters() const {
    return {.serverName = session_.path(),
            .userName = login_.user,
            .password = login_.password,
            .defaultCompany = std::to_string(company_),
            .language = std::to_string(language_)};
}

// std::endl flushes each line, so the last step is on record even if a module's code ends the
// process.
void ModuleHost::step(const std::string& line) const {
    if (steps_)
        *steps_ << line << std::endl;
}

LoadedModule& ModuleHost::load(const ModuleProfile& profile) {
    for (auto& module : loaded_) {
        // Comparing addresses is enough, as the profiles live in the one static list of
        // installedModules.
        if (&module->profile() == &profile)
            return *module;
    }
    loaded_.push_back(std::make_unique<LoadedModule>(profile, folder_));
    step("loaded " + (folder_ / profile.library).string());
    // The reference outlasts growth of loaded_, because the vector holds pointers to the modules.
    return *loaded_.back();
}

void ModuleHost::openWindow(const std::string& moduleName, const std::string& exportName,
                            bool modal) {
    const ModuleProfile* profile = findModule(moduleName);
    if (!profile)
        throw ModuleError("unknown module " + moduleName);
    // Checked against the profile before loading, so a wrong name brings no library into the
    // process.
    bool exported = std::any_of(profile->windows.begin(), profile->windows.end(),
                                [&](const WindowExport& w) { return w.symbol == exportName; });
    if (!exported)
        throw ModuleError("module " + moduleName + " has no window export " + exportName);

    LoadedModule& module = load(*profile);
    if (profile->connection == ConnectionKind::SessionHandle) {
        // Attached anew at each opening, so the module gets the current language and company.
        module.attach(session_, parameters());
        // Counts the rows written by writeSessionRows that remain after DBSync.
        db::Value left = session_.queryValue(
            "SELECT COUNT(*) FROM ZEVRA.ZEVRA_SESSION WHERE NAME LIKE '*BDE*%'");
        step("DBSync language " + std::to_string(language_) + ", session rows left " +
             std::to_string(left.asInteger()));
    } else if (module.state() != ModuleState::Attached) {
        // The module's own session opens once; opened again it would close the datasets of
        // the module's windows still open.
        module.attach(session_, parameters());
        step("DBSyncXE company " + std::to_string(company_));
    } else {
        module.setCompany(company_);
        step("SetEmpresa " + std::to_string(company_));
    }
    step(exportName + (modal ? " modal" : " modeless"));
    module.showWindow(exportName, modal);
    step(exportName + " returned");
}

void ModuleHost::finishAll() {
    while (!loaded_.empty()) {
        // Taken off the list before finish, so the list is right even if that throws. The library
        // is unloaded when this pointer goes out of scope.
        std::unique_ptr<LoadedModule> module = std::move(loaded_.back());
        loaded_.pop_back();
        if (module->state() == ModuleState::Attached) {
            module->finish();
            step("LibExit " + module->profile().name);
        }
    }
}

}  // namespace host
