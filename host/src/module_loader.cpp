/*
 * Loads one module library and guards the order of calls into it: attach, then windows and company
 * changes, then finish. The constructor resolves the exports the profile calls for, so an
 * incomplete library is refused before it is used. state_ records how far the module has come, and
 * require turns a call at the wrong moment into a ModuleError.
 */
#include "host/module_loader.h"

#include <dlfcn.h>

#include "db/session.h"

namespace host {

LoadedModule::LoadedModule(const ModuleProfile& profile, const std::filesystem::path& folder)
    : profile_(profile) {
    std::filesystem::path file = folder / profile.library;
    if (!std::filesystem::exists(file)) {
        throw ModuleError("module " + profile.name + ": " + file.string() + " not found");
    }
    // RTLD_NOW makes unresolved functions fail here instead of at their first call. RTLD_LOCAL
    // keeps the modules' exports apart, as several libraries define the same names, such as
    // LibExit.
    handle_ = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        throw ModuleError("module " + profile.name + ": cannot load " + file.string() + ": " +
                          dlerror());
    }
    try {
        if (profile.connection == ConnectionKind::SessionHandle) {
            dbSync_ = reinterpret_cast<DBSyncFn>(symbol("DBSync"));
        } else {
            dbSyncXE_ = reinterpret_cast<DBSyncXEFn>(symbol("DBSyncXE"));
        }
        if (profile.hasSetEmpresa)
            setEmpresa_ = reinterpret_cast<SetEmpresaFn>(symbol("SetEmpresa"));
        libExit_ = reinterpret_cast<LibExitFn>(symbol("LibExit"));
        // The addresses are dropped; the lookup makes a missing window export fail now, not when
        // the window is opened.
        for (const WindowExport& window : profile.windows)
            symbol(window.symbol);
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the library is closed
        // here.
        dlclose(handle_);
        throw;
    }
}

// LibExit is skipped if finish has called it, and must otherwise run before dlclose unmaps its
// code.
LoadedModule::~LoadedModule() {
    if (state_ != ModuleState::Finalised && libExit_)
        libExit_();
    dlclose(handle_);
}

void* LoadedModule::symbol(const std::string& name) const {
    void* address = dlsym(handle_, name.c_str());
    if (!address) {
        throw ModuleError("module " + profile_.name + ": export " + name + " not found in " +
                          profile_.library);
    }
    return address;
}

void LoadedModule::require(ModuleState state, const char* step) const {
    if (state_ != state) {
        throw ModuleError("module " + profile_.name + ": " + step + " is not possible now");
    }
}

void LoadedModule::attach(db::Session& session, const SessionParameters& parameters) {
    // The state is known not to be Attached here, so require throws: a finalised module cannot be
    // attached again.
    if (state_ == ModuleState::Finalised)
        require(ModuleState::Attached, "DBSync");
    // The constructor set one of the two entry points, by the profile's connection kind. The rows
    // are written first, to be in place when DBSync runs.
    if (dbSync_) {
        writeSessionRows(session, parameters);
        dbSync_(0, db::toHandle(&session), 0);
    } else {
        // Held in a local because the pointer passed on must stay valid throughout the call.
        std::string text = parameterText(parameters);
        dbSyncXE_(0, 0, text.c_str());
    }
    state_ = ModuleState::Attached;
}

void LoadedModule::setCompany(double company) {
    require(ModuleState::Attached, "SetEmpresa");
    if (!setEmpresa_)
        throw ModuleError("module " + profile_.name + " has no SetEmpresa");
    setEmpresa_(company);
}

void LoadedModule::showWindow(const std::string& name, bool modal) {
    require(ModuleState::Attached, name.c_str());
    reinterpret_cast<WindowFn>(symbol(name))(0, modal ? 1 : 0);
}

void LoadedModule::finish() {
    require(ModuleState::Attached, "LibExit");
    libExit_();
    state_ = ModuleState::Finalised;
}

}  // namespace host
