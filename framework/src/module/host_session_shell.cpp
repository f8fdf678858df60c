/*
 * Carries a module from load to exit. CreateModuleObjects, handed to the shell as a callback,
 * installs the context and creates the windows and the data module; DBSync then binds a database
 * session and LibExit tears things down. The module's own steps frame this, atLoad before anything
 * is created and atExit after the data module is freed. DBSync needs the objects to exist, since
 * it uses the data module and its error handler uses F_Erro.
 */
#include "framework/host_session_shell.h"

#include <string>
#include <utility>

#include "framework/pesquisa_global.h"
#include "framework/pesquisa_global2.h"
#include "framework/pesquisa_global5.h"
#include "framework/pesquisa_global5_report.h"
#include "rtl/format_settings.h"
#include "rtl/number_format.h"
#include "rtl/string_list.h"

namespace framework {
namespace {

// A missing or non-numeric LANGUAGE gives language 1, while "3" gives 3.
int LanguageOf(const rtl::TStringList& params) {
    int language = 1;
    return rtl::TryStrToInt(params.Values("LANGUAGE"), language) ? language : 1;
}

}  // namespace

// The shell takes the name from context_ because profile has already been moved from.
HostSessionShell::HostSessionShell(shell::ModuleProfile profile, ModuleSteps steps)
    : context_(std::move(profile)),
      steps_(std::move(steps)),
      shell_(context_.moduleName, [this] { CreateModuleObjects(); }) {}

void HostSessionShell::CreateModuleObjects() {
    if (steps_.atLoad)
        steps_.atLoad();
    shell::SetModuleContext(&context_);
    ui::TApplication& application = ui::Application();
    // The lookup windows, the multi-select lookup and the error window, in this order.
    application.CreateForm(context_.F_PesquisaGlobal);
    application.CreateForm(context_.F_PesquisaGlobal2);
    application.CreateForm(context_.F_PesquisaGlobal5);
    application.CreateForm(context_.F_PesquisaGlobal5Report);
    application.CreateForm(F_Erro);
    DataModule_Library = new shell::TDataModule_Library(&application, context_.moduleName);
    // Points into the data module, so LibExit clears it before freeing that module.
    context_.languages = &DataModule_Library->siLangDispatcher_Main;
    rtl::FormatSettings().ShortDateFormat = "dd/mm/yyyy";
}

void HostSessionShell::Run(const std::function<void()>& work) {
    shell_.Run(work);
}

void HostSessionShell::DBSync(zv_db_session* handle) {
    // The error window installs its Translate as the application's OnException here, first.
    ui::Application().OnException = [this](ui::TObject* sender, const std::exception& e) {
        F_Erro->Translate(sender, e);
    };
    data::TDatabase& database = DataModule_Library->Database1;
    database.CloseDataSets();
    database.Close();
    database.Attach(handle);
    // The first attach only serves to read the session's parameters. They are set while detached,
    // so the second attach starts with them in place.
    std::string parameters = DataModule_Library->LeParametrosSessao();
    database.Detach();
    database.Params().SetText(parameters);
    database.Attach(handle);
    DataModule_Library->siLangDispatcher_Main.SetActiveLanguage(LanguageOf(database.Params()));
}

void HostSessionShell::LibExit() {
    if (DataModule_Library)
        DataModule_Library->Database1.CloseDataSets();
    // In the class library's order, before the data module; F_PesquisaGlobal5Report is left
    // to the application.
    shell::FreeModuleObject(context_.F_PesquisaGlobal);
    shell::FreeModuleObject(context_.F_PesquisaGlobal2);
    shell::FreeModuleObject(context_.F_PesquisaGlobal5);
    // F_Erro is nulled and the handler removed before the window is freed, since the handler calls
    // through F_Erro.
    if (TF_Erro* erro = std::exchange(F_Erro, nullptr)) {
        ui::Application().OnException = nullptr;
        erro->Free();
    }
    context_.languages = nullptr;
    shell::FreeModuleObject(DataModule_Library);
    if (steps_.atExit)
        steps_.atExit();
    shell_.Finish();
}

}  // namespace framework
