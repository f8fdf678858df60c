// TGlobal_Library: the data module of a module that opens a connection of its own
// (Quintoral_3). DBXConnection is the connection every query of the module finds by the
// module's database name; DBSyncXE gives it the host's parameters and opens it, and each
// opening prepares the session (module_connection.h) unless ePDVOFFLine is set. Its NUMBER
// columns are typed by precision and scale, as the module's profile says for its own session.
//
// SQLconectionThreads is a second connection that nothing in the module opens. Opened, it
// would take DBXConnection's parameters; with ePDVOFFLine set, the same database and company
// with the offline account ZEVRA$PDV and the password of the module's settings file.
#pragma once

#include <string>

#include "data/database.h"
#include "ui/component.h"

namespace shell {

class TGlobal_Library : public ui::TComponent {
    UI_CLASS(TGlobal_Library, ui::TComponent)
  public:
    explicit TGlobal_Library(ui::TComponent* owner);

    data::TDatabase SQLconectionThreads;
    data::TDatabase DBXConnection;
    // The offline switch of both connections; nothing in the module sets it.
    bool ePDVOFFLine = false;

    // Makes the company the session's current one (ZEVRA.PKG_ZEVRA.SET_EMPRESA).
    void SetEmpresa(double empresa);
    // Appends to the day's file of Nome in the folder LogPDV (log_pdv.h), at the local time.
    void SaveLog(const std::string& msg, const std::string& Nome);

  private:
    void DBXConnectionAfterConnect(data::TDatabase& sender);
    void SQLconectionThreadsBeforeConnect(data::TDatabase& sender);
};

}  // namespace shell
