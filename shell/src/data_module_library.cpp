/*
 * Sets up the data module around Database1, its translation dispatcher and its localizer. The
 * constructor reads the installed module context, so one must exist before construction; it
 * configures the database, hooks the preparation of a new session and loads the localizer last.
 * The session and company methods then work through that same database, while the destructor
 * detaches translation tables found anywhere under the application.
 */
#include "shell/data_module_library.h"

#include <unistd.h>

#include <array>

#include "data/query.h"
#include "lang/translation_table.h"
#include "rtl/number_format.h"
#include "rtl/string_list.h"
#include "shell/module_connection.h"
#include "shell/module_context.h"
#include "shell/statements.h"
#include "ui/application.h"

namespace shell {
namespace {

constexpr const char* kLocalizerFile = "traducaodevexpress.ini";

// Walks the component tree depth first and clears only links to this dispatcher; tables tied to
// another one keep theirs.
void UnlinkTables(ui::TComponent& component, const lang::TsiLangDispatcher& dispatcher) {
    for (int i = 0; i < component.ComponentCount(); ++i) {
        ui::TComponent* child = component.Components(i);
        auto* table = dynamic_cast<lang::TsiLang*>(child);
        if (table && table->Dispatcher() == &dispatcher)
            table->SetDispatcher(nullptr);
        UnlinkTables(*child, dispatcher);
    }
}

}  // namespace

TDataModule_Library::TDataModule_Library(ui::TComponent* owner, std::string moduleName)
    : TComponent(owner), Database1(Module().databaseName), moduleName_(std::move(moduleName)) {
    SetName("DataModule_Library");
    Database1.SetNumberMapping(NumberMappingOf(Module().connection));
    // The design-time parameters; only a connection that the module opens itself uses them.
    Database1.Params().Add("DEFAULT COMPANY=" + rtl::FloatToStr(Module().defaultCompany));
    // Runs only when Database1 opens a session of its own, not when it attaches to the host's.
    Database1.AfterConnect = [this](data::TDatabase& sender) {
        PrepareOwnSession(sender, moduleName_);
    };
    DataModuleCreate();
}

// Tables owned by other windows can outlive this module, so none may keep a pointer to its
// dispatcher.
TDataModule_Library::~TDataModule_Library() {
    UnlinkTables(ui::Application(), siLangDispatcher_Main);
}

// A missing file is no error: the localizer is then left untouched.
void TDataModule_Library::DataModuleCreate() {
    std::filesystem::path file = HostProgramFolder() / kLocalizerFile;
    if (!std::filesystem::exists(file))
        return;
    cxLocalizer.LoadFromFile(file.string());
    cxLocalizer.SetLanguageIndex(1);
    cxLocalizer.Active = true;
}

std::string TDataModule_Library::LeParametrosSessao() {
    data::TQuery query;
    query.SetDatabaseName(Database1.DatabaseName());
    query.SQL().SetText(statements::ParametrosSessao);
    query.Open();
    rtl::TStringList lines;
    for (; !query.Eof(); query.Next()) {
        std::string name = query.FieldByName("name").AsString();
        // Each search restarts at the beginning, so repeated marks all go: "*BDE*A*BDE*B" becomes
        // "AB".
        for (std::size_t at; (at = name.find("*BDE*")) != std::string::npos;)
            name.erase(at, 5);
        lines.Add(name + "=" + query.FieldByName("c_value").AsString());
    }
    query.Close();
    // The cleanup comes after every row has been copied into lines, and reuses the closed query.
    query.SQL().SetText(statements::LimpaParametrosSessao);
    query.ExecSQL();
    return lines.Text();
}

void TDataModule_Library::SetEmpresa(double empresa) {
    shell::SetEmpresa(Database1, empresa);
}

std::filesystem::path HostProgramFolder() {
    std::array<char, 4096> buffer{};
    // readlink writes no terminator, so the path is built from the returned length. A failed or
    // empty read falls back to the current folder.
    ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0)
        return std::filesystem::current_path();
    return std::filesystem::path(std::string(buffer.data(), static_cast<std::size_t>(n)))
        .parent_path();
}

}  // namespace shell
