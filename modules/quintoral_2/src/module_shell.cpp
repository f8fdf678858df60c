#include "quintoral_2/module_shell.h"

#include <utility>

#include "framework/pesquisa_global.h"
#include "framework/pesquisa_global2.h"
#include "framework/pesquisa_global5.h"
#include "framework/pesquisa_global5_report.h"
#include "quintoral_2/service_bindings.h"
#include "rtl/exceptions.h"
#include "rtl/format_settings.h"
#include "rtl/number_format.h"
#include "shell/zevra_lookups.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace quintoral_2 {

shell::TDataModule_Library* DataModule_Library = nullptr;
framework::TF_Erro* F_Erro = nullptr;

namespace {

constexpr const char* kModuleName = "Quintoral_2";

enum class ShellState { NotCreated, Loaded, Finalised };
ShellState state = ShellState::NotCreated;

constexpr rtl::TDateTime kMaxClockDifference = 0.125;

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

template <class T>
void FreeObject(T*& object) {
    if (T* going = std::exchange(object, nullptr))
        going->Free();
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
    if (state == ShellState::Finalised) {
        throw rtl::Exception(std::string("Module ") + kModuleName + " was finalised by LibExit");
    }
    if (state == ShellState::NotCreated) {
        CreateModuleObjects();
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
    rtl::TDateTime servidor = shell::DataServidor();
    rtl::TDateTime local = rtl::Now();
    if (!modal) {
        form->Show();
        return;
    }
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
    // In the class library's order, before the data module; F_PesquisaGlobal5Report is left
    // to the application.
    framework::ModuleContext& context = Context();
    FreeObject(context.F_PesquisaGlobal);
    FreeObject(context.F_PesquisaGlobal2);
    FreeObject(context.F_PesquisaGlobal5);
    if (framework::TF_Erro* erro = std::exchange(F_Erro, nullptr)) {
        ui::Application().OnException = nullptr;
        erro->Free();
    }
    context.languages = nullptr;
    FreeObject(DataModule_Library);
    FinaliseServiceBindings();
    state = ShellState::Finalised;
}

}  // namespace quintoral_2
