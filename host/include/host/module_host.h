// The host's side of the module protocol for one logged-in session: each module is loaded
// the first time one of its windows is asked for. Every window request of a module that joins
// the host's session then writes the session rows and calls DBSync; a module with a session of
// its own gets DBSyncXE with the parameter text at its first request and SetEmpresa at each
// later one. Then the window's export is called. The language and the company apply to the next
// request. Going away calls LibExit for every loaded module and unloads them, in the reverse
// order of loading.
#pragma once

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "host/module_loader.h"
#include "host/session_parameters.h"

namespace db {
class Session;
}

namespace host {

struct Login {
    std::string user;
    std::string password;
};

class ModuleHost {
  public:
    // steps, when given, receives one line per step of the protocol (for scripts and tests).
    ModuleHost(db::Session& session, Login login, std::filesystem::path folder,
               std::ostream* steps = nullptr);
    ~ModuleHost();
    ModuleHost(const ModuleHost&) = delete;
    ModuleHost& operator=(const ModuleHost&) = delete;

    // The session's language of the next window; Qt's own texts take it at once.
    void setLanguage(int language);
    // Also makes it the current company of the host's session.
    void setCompany(int company);

    // Raises naming the module or the export when either is unknown or missing.
    void openWindow(const std::string& moduleName, const std::string& exportName, bool modal);

    // Calls LibExit for every loaded module and unloads them.
    void finishAll();

  private:
    LoadedModule& load(const ModuleProfile& profile);
    SessionParameters parameters() const;
    void step(const std::string& line) const;

    db::Session& session_;
    Login login_;
    std::filesystem::path folder_;
    std::ostream* steps_;
    int language_ = 1;
    int company_ = 1;
    std::vector<std::unique_ptr<LoadedModule>> loaded_;
};

}  // namespace host
