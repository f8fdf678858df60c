// The shell of libQuintoral_2.so: the module-wide objects, the protocol's steps and the routine
// that shows a business window.
//
// States: not created -> loaded (the first call of any export registers the service bindings,
// installs the module context and creates the module-wide objects) -> finalised (LibExit). The
// objects are made on the first call rather than when the library is loaded, because a failure
// there can then reach the host as an exception of that call instead of ending its process, and
// because the windows made at load need the host's QApplication, which exists by the time the host
// calls.
#pragma once

#include <functional>
#include <string>

#include "db/host_session.h"
#include "framework/erro_form.h"
#include "framework/module_context.h"
#include "rtl/datetime.h"
#include "shell/data_module_library.h"
#include "ui/form.h"

namespace quintoral_2 {

// Module-wide objects, owned by the module's application object; null before the first call
// and after LibExit. The shared lookup windows are in Context().
extern shell::TDataModule_Library* DataModule_Library;
extern framework::TF_Erro* F_Erro;

// The module context that the framework and the routine library read: "Data_Base", the data
// module's language dispatcher, company 1 and the lookup windows made at load.
framework::ModuleContext& Context();

// Runs one export's work: creates the module-wide objects on the first call; refused after
// LibExit.
void RunExport(const std::function<void()>& work);

// Attaches Database1 to the host's session, takes the host's session parameters as its
// parameter list and selects the language from LANGUAGE (1 when missing or not a whole
// number). Calling it again closes every dataset of Database1 and attaches anew.
void DBSync(zv_db_session* handle);

// Modal: shows the window modally, or, when the server's clock and the local one differ by
// more than 0.125 day, the warning instead; the window is freed afterwards in both cases.
// Modeless: shows it and returns; the window stays, owned by the application object.
void ExibeFormulario(ui::TCustomForm* form, bool modal);

// The server's clock is too far from the local one: strictly more than 0.125 day (3 hours)
// either way; a difference of exactly 0.125 day is still acceptable.
bool RelogiosDivergem(rtl::TDateTime servidor, rtl::TDateTime local);

// Frees the module-wide objects made at load; the business windows still alive are left to
// the application object.
void LibExit();

}  // namespace quintoral_2
