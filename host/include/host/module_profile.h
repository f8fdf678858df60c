// The modules the host knows: their library file, how they receive the database session
// (the host's own session handle through DBSync, or a parameter text through DBSyncXE from
// which the module opens its own connection) and the windows they export.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace host {

enum class ConnectionKind {
    SessionHandle,  // DBSync(ignored, handle, ignored)
    ParameterText,  // DBSyncXE(ignored, ignored, "SERVER NAME=...\n...")
};

struct WindowExport {
    std::string symbol;   // Ex_F_CotacaoCompra
    std::string caption;  // the window's own caption, as the main window lists it
};

struct ModuleProfile {
    std::string name;     // Quintoral_2
    std::string library;  // libQuintoral_2.so
    ConnectionKind connection = ConnectionKind::SessionHandle;
    bool hasSetEmpresa = false;
    std::vector<WindowExport> windows;
};

const std::vector<ModuleProfile>& installedModules();
const ModuleProfile* findModule(std::string_view name);

// The modules live in the folder "modules" beside the host's executable; the build puts
// them there.
std::filesystem::path moduleFolder();

}  // namespace host
