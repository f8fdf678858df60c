// TDataModule_Library: what every window of a module shares. Database1 is the connection
// that every query finds by the module's database name ("Data_Base"); DBSync attaches it to the
// host's session and gives it the host's parameters, read from the session table by
// LeParametrosSessao. siLangDispatcher_Main switches the translated windows (1 Portuguese, 2
// Spanish, 3 English); cxLocalizer translates the grid pack's own texts from
// "traducaodevexpress.ini" beside the host program, when that file exists at creation.
#pragma once

#include <filesystem>
#include <string>

#include "data/database.h"
#include "lang/language_dispatcher.h"
#include "lang/localizer.h"
#include "ui/component.h"

namespace shell {

class TDataModule_Library : public ui::TComponent {
    UI_CLASS(TDataModule_Library, ui::TComponent)
  public:
    // moduleName names the module's settings file (Quintoral_2.ini), which holds the role
    // password that a session of Database1's own enables (module_connection.h). The database name
    // and the default company come from the installed module context.
    TDataModule_Library(ui::TComponent* owner, std::string moduleName);
    // Unlinks the translation tables of the windows that outlive the dispatcher.
    ~TDataModule_Library() override;

    data::TDatabase Database1;
    lang::TsiLangDispatcher siLangDispatcher_Main;
    lang::TcxLocalizer cxLocalizer;

    // The session table's "*BDE*" rows as name=value lines in N_VALUE order, every "*BDE*"
    // taken out of each name; the rows are then deleted, without a commit.
    std::string LeParametrosSessao();
    // Makes the company the session's current one (ZEVRA.PKG_ZEVRA.SET_EMPRESA).
    void SetEmpresa(double empresa);

  private:
    void DataModuleCreate();

    std::string moduleName_;
};

// The folder of the running program's executable (the host's, for a module).
std::filesystem::path HostProgramFolder();

}  // namespace shell
