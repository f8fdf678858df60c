/*
 * Runs the module's life around one shared shell. RunExport passes work to the shell, which has
 * CreateModuleObjects make the data module and lookup windows first; DBSyncXE then opens the data
 * module's connection, on which the lookups and order window depend. The other functions use
 * Global_Library unchecked, so they must be called through RunExport, except LibExit, which takes
 * everything down.
 */
#include "modules/quintoral_3/module_shell.h"

#include "framework/pesquisa_global_xe.h"
#include "rtl/format_settings.h"
#include "rtl/string_list.h"
#include "shell/module_shell.h"
#include "ui/application.h"

namespace quintoral_3 {

shell::TGlobal_Library* Global_Library = nullptr;
directorders::TF_OrdemCompraDireta* F_OrdemCompraDireta = nullptr;

namespace {

constexpr const char* kModuleName = "Quintoral_3";

// The host's parameter text and the connection parameters it sets, in this order.
constexpr const char* kConnectionParameters[] = {"SERVER NAME", "USER NAME", "PASSWORD",
                                                 "DEFAULT COMPANY"};

// The lookups' queries join the data module's connection as they are made, so it comes first.
void CreateModuleObjects() {
    // The context is handed over before any object is made, so code running during their
    // construction can already read it.
    shell::SetModuleContext(&Context());
    Global_Library = new shell::TGlobal_Library(&ui::Application());
    ui::Application().CreateForm(Context().F_PesquisaGlobal7);
    ui::Application().CreateForm(Context().F_PesquisaGlobalXE);
    rtl::FormatSettings().ShortDateFormat = "dd/mm/yyyy";
}

shell::ModuleShell& Shell() {
    static shell::ModuleShell shell(kModuleName, CreateModuleObjects);
    return shell;
}

}  // namespace

framework::ModuleContext& Context() {
    static framework::ModuleContext context({.moduleName = kModuleName,
                                             .databaseName = "DBXConnection",
                                             .connection = shell::ConnectionKind::OwnSession,
                                             .defaultCompany = 0,
                                             .valueBinding = shell::ValueBinding::OwnType,
                                             .lookupAnswersText = true,
                                             .notificationDayOnly = true,
                                             .unreadableFileIsAttachmentError = true});
    return context;
}

void RunExport(const std::function<void()>& work) {
    Shell().Run(work);
}

void DBSyncXE(const std::string& text) {
    rtl::TStringList lines;
    lines.SetText(text);
    data::TDatabase& connection = Global_Library->DBXConnection;
    // Closed before its parameters change, so a repeated call reopens with the new text.
    connection.Close();
    // A name absent from the text reads as empty, and setting an empty value removes the
    // parameter. Without "DEFAULT COMPANY" in a second text, the company from the first does not
    // linger.
    for (const char* name : kConnectionParameters)
        connection.Params().SetValues(name, lines.Values(name));
    connection.Open();
}

void SetEmpresa(double empresa) {
    Global_Library->SetEmpresa(empresa);
}

void Ex_F_OrdemCompraDireta(bool modal) {
    // CreateForm stores the new window in the global, so a later call makes the pointer name the
    // latest list.
    ui::Application().CreateForm(F_OrdemCompraDireta);
    shell::ExibeFormulario(F_OrdemCompraDireta, modal);
}

void LibExit() {
    // The lookups go before Global_Library because their queries use its connection. Finish comes
    // last, and from then on the shell refuses further work.
    shell::FreeModuleObject(Context().F_PesquisaGlobalXE);
    shell::FreeModuleObject(Context().F_PesquisaGlobal7);
    shell::FreeModuleObject(Global_Library);
    Shell().Finish();
}

}  // namespace quintoral_3
