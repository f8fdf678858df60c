// One module loaded into the host, through named states with an error per step:
// loaded (dlopen, every export resolved) -> attached (session handed over) -> finalised
// (LibExit called); unloading closes the library. A failure says which module and which
// step or export stopped it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "db/host_session.h"
#include "host/module_profile.h"
#include "host/session_parameters.h"
#include "rtl/exceptions.h"

namespace db {
class Session;
}

namespace host {

class ModuleError : public rtl::Exception {
  public:
    using rtl::Exception::Exception;
};

enum class ModuleState { Loaded, Attached, Finalised };

class LoadedModule {
  public:
    // Loads profile.library from folder and resolves its exports.
    LoadedModule(const ModuleProfile& profile, const std::filesystem::path& folder);
    ~LoadedModule();
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

    // Writes the session rows in the host's session and calls DBSync with its handle, or
    // calls DBSyncXE with the parameter text.
    void attach(db::Session& session, const SessionParameters& parameters);
    void setCompany(double company);
    // Calls a window export with the modal flag.
    void showWindow(const std::string& symbol, bool modal);
    // Calls LibExit; the library is closed when the object goes.
    void finish();

    ModuleState state() const { return state_; }
    const ModuleProfile& profile() const { return profile_; }

  private:
    using DBSyncFn = void (*)(std::int32_t, zv_db_session*, std::int32_t);
    using DBSyncXEFn = void (*)(std::int32_t, std::int32_t, const char*);
    using SetEmpresaFn = void (*)(double);
    using WindowFn = void (*)(std::int32_t, unsigned char);
    using LibExitFn = void (*)();

    const ModuleProfile& profile_;
    void* handle_ = nullptr;
    ModuleState state_ = ModuleState::Loaded;
    DBSyncFn dbSync_ = nullptr;
    DBSyncXEFn dbSyncXE_ = nullptr;
    SetEmpresaFn setEmpresa_ = nullptr;
    LibExitFn libExit_ = nullptr;

    void* symbol(const std::string& name) const;
    void require(ModuleState state, const char* step) const;
};

}  // namespace host
