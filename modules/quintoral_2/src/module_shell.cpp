#include "quintoral_2/module_shell.h"

#include <utility>

#include "framework/pesquisa_global.h"
#include "framework/pesquisa_global2.h"
#include "framework/pesquisa_global5.h"
#include "framework/pesquisa_global5_report.h"
#include "quintoral_2/service_bindings.h"
#include "rtl/format_settings.h"
#include "rtl/number_format.h"
#include "shell/module_shell.h"
#include "ui/application.h"

namespace quintoral_2 {

shell::TDataModule_Library* DataModule_Library = nullptr;
framework::TF_Erro* F_Erro = nullptr;

namespace {

constexpr const char* kModuleName = "Quintoral_2";

void CreateModuleObjects() {
    RegisterServiceBindings();
    framework::ModuleContext& context = Context();
    shell::SetModuleContext(&context);
    ui::TApplication& application = ui::Application();
    // The lookup windows, the multi-select lookup and the error window, in this order.
    application.CreateForm(context.F_PesquisaGlobal);
    application.CreateForm(context.F_PesquisaGlobal2);
    application.CreateForm(context.F_PesquisaGlobal5);
    application.CreateForm(context.F_PesquisaGlobal5Report);
    application.CreateForm(F_Erro);
    DataModule_Library = new shell::TDataModule_Library(&application, kModuleName);
    context.languages = &DataModule_Library->siLangDispatcher_Main;
    rtl::FormatSettings().ShortDateFormat = "dd/mm/yyyy";
}

shell::ModuleShell& Shell() {
    static shell::ModuleShell shell(kModuleName, CreateModuleObjects);
    return shell;
}

int LanguageOf(const rtl::TStringList& params) {
    int language = 1;
    return rtl::TryStrToInt(params.Values("LANGUAGE"), language) ? language : 1;
}

}  // namespace

framework::ModuleContext& Context() {
    static framework::ModuleContext context;
    return context;
}

void RunExport(const std::function<void()>& work) {
    Shell().Run(work);
}

void DBSync(zv_db_session* handle) {
    // The error window installs its Translate as the application's OnException here, first.
    ui::Application().OnException = [](ui::TObject* sender, const std::exception& e) {
        F_Erro->Translate(sender, e);
    };
    data::TDatabase& database = DataModule_Library->Database1;
    database.CloseDataSets();
    database.Close();
    database.Attach(handle);
    std::string parameters = DataModule_Library->LeParametrosSessao();
    database.Detach();
    database.Params().SetText(parameters);
    database.Attach(handle);
    DataModule_Library->siLangDispatcher_Main.SetActiveLanguage(LanguageOf(database.Params()));
}

void LibExit() {
    // In the class library's order, before the data module; F_PesquisaGlobal5Report is left
    // to the application.
    framework::ModuleContext& context = Context();
    shell::FreeModuleObject(context.F_PesquisaGlobal);
    shell::FreeModuleObject(context.F_PesquisaGlobal2);
    shell::FreeModuleObject(context.F_PesquisaGlobal5);
    if (framework::TF_Erro* erro = std::exchange(F_Erro, nullptr)) {
        ui::Application().OnException = nullptr;
        erro->Free();
    }
    context.languages = nullptr;
    shell::FreeModuleObject(DataModule_Library);
    FinaliseServiceBindings();
    Shell().Finish();
}

}  // namespace quintoral_2
