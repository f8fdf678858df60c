// The shell of libQuintoral_2.so: the module-wide objects and the protocol's steps. The states
// from the first call to LibExit, the clock check and the showing of a window are the shell's
// that every module shares (shell/module_shell.h); the first call registers the service
// bindings before it makes the objects (service_bindings.h).
#pragma once

#include <functional>

#include "db/host_session.h"
#include "framework/erro_form.h"
#include "framework/module_context.h"
#include "shell/data_module_library.h"

namespace quintoral_2 {

// Module-wide objects, owned by the module's application object; null before the first call
// and after LibExit. The shared lookup windows are in Context().
extern shell::TDataModule_Library* DataModule_Library;
extern framework::TF_Erro* F_Erro;

// The module context that the framework and the routine library read: the default profile
// ("Data_Base", the host's session, company 1), the data module's language dispatcher and the
// lookup windows made at load.
framework::ModuleContext& Context();

// Runs one export's work: creates the module-wide objects on the first call; refused after
// LibExit.
void RunExport(const std::function<void()>& work);

// Attaches Database1 to the host's session, takes the host's session parameters as its
// parameter list and selects the language from LANGUAGE (1 when missing or not a whole
// number). Calling it again closes every dataset of Database1 and attaches anew.
void DBSync(zv_db_session* handle);

// Frees the module-wide objects made at load; the business windows still alive are left to
// the application object.
void LibExit();

}  // namespace quintoral_2
