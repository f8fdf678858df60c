/*
 * Carries a module from its first export to its shutdown through one file-wide state. RunExport
 * makes the shared windows and the data module on the first call, then runs the work; DBSync uses
 * those objects, so they must exist before it runs. ExibeFormulario reads both clocks before it
 * shows a window, and LibExit frees the objects and sets the last state, after which RunExport
 * raises.
 */
#include "module_shell.h"

#include <utility>

#include "erro_form.h"
#include "pesquisa_global5_report.h"
#include "rtl/exceptions.h"
#include "rtl/format_settings.h"
#include "rtl/number_format.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "zevra_lookups.h"

namespace shell {

TDataModule_Library* DataModule_Library = nullptr;

namespace {

enum class ShellState { NotCreated, Loaded, Finalised };
ShellState state = ShellState::NotCreated;

constexpr rtl::TDateTime kMaxClockDifference = 0.125;

void CreateModuleObjects(const std::string& moduleName) {
    ui::TApplication& application = ui::Application();
    // The lookup windows F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5 and
    // F_PesquisaGlobal5Report come first, in this order and owned by the application,
    // once they are built; then the error window.
    application.CreateForm(framework::F_PesquisaGlobal5Report);
    application.CreateForm(F_Erro);
    DataModule_Library = new TDataModule_Library(&application, moduleName);
    rtl::FormatSettings().ShortDateFormat = "dd/mm/yyyy";
}

// A missing or non-numeric LANGUAGE gives language 1: "3" gives 3, "abc" gives 1.
int LanguageOf(const rtl::TStringList& params) {
    int language = 1;
    return rtl::TryStrToInt(params.Values("LANGUAGE"), language) ? language : 1;
}

}  // namespace

void RunExport(const std::string& moduleName, const std::function<void()>& work) {
    if (state == ShellState::Finalised) {
        throw rtl::Exception("Module " + moduleName + " was finalised by LibExit");
    }
    if (state == ShellState::NotCreated) {
        CreateModuleObjects(moduleName);
        // Set only after creation returns: when it raises, the state stays NotCreated and the next
        // call creates again.
        state = ShellState::Loaded;
    }
    work();
}

void DBSync(zv_db_session* handle) {
    // The error window installs its Translate as the application's OnException here, first.
    ui::Application().OnException = [](ui::TObject* sender, const std::exception& e) {
        F_Erro->Translate(sender, e);
    };
    data::TDatabase& database = DataModule_Library->Database1;
    database.CloseDataSets();
    database.Close();
    // Attached twice: the first attachment serves to read the session's parameters, and the
    // connection is detached while they are put in Params, so that the second attachment starts
    // with them in place.
    database.Attach(handle);
    std::string parameters = DataModule_Library->LeParametrosSessao();
    database.Detach();
    database.Params().SetText(parameters);
    database.Attach(handle);
    DataModule_Library->siLangDispatcher_Main.SetActiveLanguage(LanguageOf(database.Params()));
}

bool RelogiosDivergem(rtl::TDateTime servidor, rtl::TDateTime local) {
    return servidor - kMaxClockDifference > local || servidor + kMaxClockDifference < local;
}

void ExibeFormulario(ui::TCustomForm* form, bool modal) {
    rtl::TDateTime servidor = DataServidor();
    rtl::TDateTime local = rtl::Now();
    if (!modal) {
        form->Show();
        return;
    }
    // The form is freed once on each path: after the warning or the closed window, or in the
    // handler when either raises.
    try {
        if (RelogiosDivergem(servidor, local)) {
            ui::MessageDlg("Data/hora do servidor é muito diferente do computador local.",
                           ui::TMsgDlgType::mtWarning, ui::mbOK);
        } else {
            form->ShowModal();
        }
    } catch (...) {
        form->Free();
        throw;
    }
    form->Free();
}

void LibExit() {
    // F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5 and F_Erro are freed here,
    // in this order, before the data module; F_PesquisaGlobal5Report is left to the
    // application.
    if (TF_Erro* erro = std::exchange(F_Erro, nullptr)) {
        // The handler dereferences F_Erro, already null here, so it is removed before the window
        // is freed.
        ui::Application().OnException = nullptr;
        erro->Free();
    }
    if (TDataModule_Library* dataModule = std::exchange(DataModule_Library, nullptr))
        dataModule->Free();
    state = ShellState::Finalised;
}

}  // namespace shell
