/*
 * Configures two database connections and offers the company setting and the log on top of them.
 * DBXConnection is set up from the module context; SQLconectionThreads copies or derives its
 * parameters from it at the moment it connects, so the first connection's parameters must be
 * filled in by then. The flag ePDVOFFLine changes both paths: it skips the session preparation and
 * switches the second connection to the offline account.
 */
#include "shell/global_library.h"

#include "rtl/exceptions.h"
#include "shell/log_pdv.h"
#include "shell/module_connection.h"
#include "shell/module_context.h"
#include "shell/module_settings.h"

namespace shell {
namespace {

constexpr const char* kOfflineUser = "ZEVRA$PDV";

}  // namespace

TGlobal_Library::TGlobal_Library(ui::TComponent* owner)
    : TComponent(owner), DBXConnection(Module().databaseName) {
    SetName("Global_Library");
    DBXConnection.SetNumberMapping(NumberMappingOf(Module().connection));
    DBXConnection.AfterConnect = [this](data::TDatabase& sender) {
        DBXConnectionAfterConnect(sender);
    };
    SQLconectionThreads.BeforeConnect = [this](data::TDatabase& sender) {
        SQLconectionThreadsBeforeConnect(sender);
    };
}

void TGlobal_Library::DBXConnectionAfterConnect(data::TDatabase& sender) {
    if (!ePDVOFFLine)
        PrepareOwnSession(sender, Module().moduleName);
}

void TGlobal_Library::SQLconectionThreadsBeforeConnect(data::TDatabase& sender) {
    rtl::TStringList& params = sender.Params();
    if (ePDVOFFLine) {
        const rtl::TStringList& online = DBXConnection.Params();
        // Only the sender's own list is cleared; server and company are still read from
        // DBXConnection, while user and password are replaced.
        params.Clear();
        params.Add("SERVER NAME=" + online.Values("SERVER NAME"));
        params.Add(std::string("USER NAME=") + kOfflineUser);
        params.Add("PASSWORD=" + LoadModuleSettings(Module().moduleName).pdvOfflinePassword);
        params.Add("DEFAULT COMPANY=" + online.Values("DEFAULT COMPANY"));
    } else {
        params.Assign(DBXConnection.Params());
    }
    // Its NUMBER columns are all floats.
    sender.SetNumberMapping(data::TNumberMapping::AllFloat);
}

void TGlobal_Library::SetEmpresa(double empresa) {
    shell::SetEmpresa(DBXConnection, empresa);
}

// The catch covers just the folder lookup. A write that fails in GravaLogPDV still throws to the
// caller.
void TGlobal_Library::SaveLog(const std::string& msg, const std::string& Nome) {
    std::filesystem::path folder;
    try {
        folder = PastaLogPDV();
    } catch (const rtl::Exception&) {
        return;  // no data folder: as a folder that cannot be made
    }
    GravaLogPDV(folder, msg, Nome, rtl::Now());
}

}  // namespace shell
