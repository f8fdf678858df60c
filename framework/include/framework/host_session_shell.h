// The shell of a module that joins the host's database session (Quintoral_2, Quintoral): the
// module-wide objects made at the first call, DBSync and LibExit, one copy for every such
// module, configured by the module's profile. The states, the clock check and the showing of a
// window are the shell's that every module shares (shell/module_shell.h).
#pragma once

#include <functional>

#include "db/host_session.h"
#include "framework/erro_form.h"
#include "framework/module_context.h"
#include "shell/data_module_library.h"
#include "shell/module_shell.h"
#include "ui/application.h"

namespace framework {

// What a module does besides the shared steps: at load, before the objects are made, and at
// LibExit, after they are freed.
struct ModuleSteps {
    std::function<void()> atLoad;
    std::function<void()> atExit;
};

class HostSessionShell {
  public:
    explicit HostSessionShell(shell::ModuleProfile profile, ModuleSteps steps = {});
    HostSessionShell(const HostSessionShell&) = delete;
    HostSessionShell& operator=(const HostSessionShell&) = delete;

    // The module context that the framework and the routine library read: the profile, the
    // data module's language dispatcher and the lookup windows made at load.
    ModuleContext& Context() { return context_; }

    // Module-wide objects, owned by the module's application object; null before the first
    // call and after LibExit. The shared lookup windows are in Context().
    shell::TDataModule_Library* DataModule_Library = nullptr;
    TF_Erro* F_Erro = nullptr;

    // Runs one export's work. The first call installs the context and makes, in this order,
    // F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5, F_PesquisaGlobal5Report, F_Erro
    // and the data module, then sets the short date format to "dd/mm/yyyy"; refused after
    // LibExit.
    void Run(const std::function<void()>& work);

    // A window export: makes the window under the application object into its module-wide
    // reference and shows it (shell::ExibeFormulario).
    template <class T>
    void RunWindowExport(T*& window, bool modal) {
        Run([&] {
            ui::Application().CreateForm(window);
            shell::ExibeFormulario(window, modal);
        });
    }

    // Installs the error window as the application's exception handler, attaches Database1 to
    // the host's session, takes the host's session parameters as its parameter list and
    // selects the language from LANGUAGE (1 when missing or not a whole number). Calling it
    // again closes every dataset of Database1 and attaches anew.
    void DBSync(zv_db_session* handle);

    // Frees the module-wide objects made at load but the multi-select lookup, which is left to
    // the application object with the business windows still alive. Such a window has its
    // datasets closed first, while the data module is whole; used afterwards, it reports the
    // missing connection.
    void LibExit();

  private:
    void CreateModuleObjects();

    ModuleContext context_;
    ModuleSteps steps_;
    shell::ModuleShell shell_;
};

}  // namespace framework
