// What the direct order list window costs over its anchor: the window's search (close, open
// with the field flags and formats, best fit of the columns) until its first screen is drawn,
// offscreen, as ANA sees it, against the list's own statement fetched by a plain query on the
// same connection with the same parameters. Both read ZEVRA_MAT.V_ORDEM_COMPRA_DIRETA with the
// pending-issues text of each row (BUSCA_PENDENCIAS_OC), which costs both sides alike. The
// database is direct_order_data.h's; the period is the last 73 days of 2026, some 10,000
// orders of the head office. Goal: under three times the anchor.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "data/query.h"
#include "database/database.h"
#include "direct_order_data.h"
#include "directorders/orders/ordem_compra_direta.h"
#include "modules/quintoral_3/module_shell.h"
#include "offscreen_widgets.h"
#include "shell/module_shell.h"
#include "ui/application.h"

namespace {

constexpr double kPeriodStart = direct_orders::kLastDay - 72;

// The module's settings file, with the role's password, in the program's own folder.
void WriteModuleSettings() {
    const std::filesystem::path folder = std::filesystem::path(getenv("XDG_CONFIG_HOME")) / "zevra";
    std::filesystem::create_directories(folder);
    std::FILE* settings = std::fopen((folder / "Quintoral_3.ini").c_str(), "w");
    std::fprintf(settings, "role_password=%s\n", direct_orders::kRolePassword);
    std::fclose(settings);
}

// The module as the host starts it on the benchmark's database, with ANA's session on the head
// office, and the list shown over the period (its first search done before timing).
struct Window {
    Window() {
        const std::string& file = direct_orders::benchDatabase();
        WriteModuleSettings();
        shell::SetModuleContext(&quintoral_3::Context());
        quintoral_3::Global_Library = new shell::TGlobal_Library(&ui::Application());
        quintoral_3::DBSyncXE("SERVER NAME=" + file + "\nUSER NAME=ANA\nPASSWORD=" +
                              direct_orders::kDemoPassword + "\nDEFAULT COMPANY=1\n");
        list = ui::CreateForm<directorders::TF_OrdemCompraDireta>(nullptr);
        list->Show();
        list->edtDateInicial->SetDate(kPeriodStart);
        list->edtDateFinal->SetDate(direct_orders::kLastDay);
        list->btnLocaliza->Click();
    }
    ~Window() {
        list->Free();
        shell::FreeModuleObject(quintoral_3::Global_Library);
        shell::SetModuleContext(nullptr);
    }

    directorders::TF_OrdemCompraDireta* list = nullptr;
};

// Made at the first case and freed by main while the QApplication still exists.
std::unique_ptr<Window> shared;

Window& SharedWindow() {
    if (!shared)
        shared = std::make_unique<Window>();
    return *shared;
}

// The list's statement with the window's parameters, fetched by a plain query.
bench::Side ListStatement() {
    return {[] {
        data::TQuery& list = SharedWindow().list->MainTable;
        auto query = std::make_shared<data::TQuery>("Q_Lista");
        query->SetDatabaseName("DBXConnection");
        query->SQL().SetText(list.SQL().Text());
        for (int i = 0; i < list.Params().Count(); ++i) {
            const data::TParam& param = list.Params()[i];
            query->ParamByName(param.Name()).SetDataType(param.DataType());
            query->ParamByName(param.Name()).SetValue(param.Value());
        }
        return bench::Work{[query] {
            query->Close();
            query->Open();
            bench::Note("rows", query->RecordCount());
        }};
    }};
}

bench::Side WindowSearch() {
    return {[] {
        SharedWindow();
        return bench::Work{[] {
            directorders::TF_OrdemCompraDireta& list = *SharedWindow().list;
            list.btnLocaliza->Click();
            DrawWindows();
            bench::Note("rows", list.MainTable.RecordCount());
        }};
    }};
}

std::vector<bench::Pair> Pairs() {
    return {{"the direct order list's search until its first screen, 10,000 orders",
             ListStatement(), WindowSearch(), 1, 3}};
}

}  // namespace

int main(int argc, char** argv) {
    database::registerRoutines();
    return RunOffscreen(argc, argv, Pairs, [] { shared.reset(); });
}
