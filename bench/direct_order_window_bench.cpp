// What the direct order list window costs over its anchor: the window's search (close, open
// with the field flags and formats, best fit of the columns) until its first screen is drawn,
// offscreen, as ANA sees it, against the list's own statement fetched by a plain query on the
// same connection with the same parameters. Both read ZEVRA_MAT.V_ORDEM_COMPRA_DIRETA with the
// pending-issues text of each row (BUSCA_PENDENCIAS_OC), which costs both sides alike. The
// database is direct_order_data.h's; the period is the last 73 days of 2026, some 10,000
// orders of the head office. Goal: under three times the anchor.
//
// Figures (RelWithDebInfo, offscreen, the machine shared): see docs/direct_orders.md.
//
// Window and anchor run alternately, three rounds in one process, since the machine is shared.
// `--count=window|anchor --passes=N` counts N passes of one side for callgrind
// (callgrind_passes.h), on the database an earlier plain run left.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "callgrind_passes.h"
#include "data/query.h"
#include "database/database.h"
#include "direct_order_data.h"
#include "directorders/orders/ordem_compra_direta.h"
#include "quintoral_3/module_shell.h"
#include "shell/module_shell.h"
#include "ui/application.h"

namespace {

constexpr double kPeriodStart = direct_orders::kLastDay - 72;

bool reuseDatabase = false;

// The first screen: the events waiting run, then every shown window is drawn once.
void DrawWindows() {
    QApplication::processEvents();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            window->grab();
    }
}

// The module as the host starts it on the benchmark's database, with ANA's session on the head
// office, and the list shown (its first search done before timing).
struct Fixture {
    Fixture() {
        const std::string& file = direct_orders::benchDatabase(reuseDatabase);
        shell::SetModuleContext(&quintoral_3::Context());
        quintoral_3::Global_Library = new shell::TGlobal_Library(&ui::Application());
        quintoral_3::DBSyncXE("SERVER NAME=" + file + "\nUSER NAME=ANA\nPASSWORD=" +
                              direct_orders::kDemoPassword + "\nDEFAULT COMPANY=1\n");
        window = ui::CreateForm<directorders::TF_OrdemCompraDireta>(nullptr);
        window->Show();
        window->edtDateInicial->SetDate(kPeriodStart);
        window->edtDateFinal->SetDate(direct_orders::kLastDay);
        Window();
    }
    ~Fixture() {
        window->Free();
        shell::FreeModuleObject(quintoral_3::Global_Library);
        shell::SetModuleContext(nullptr);
    }

    // The list's statement with the window's parameters, fetched by a plain query.
    int Anchor() {
        data::TQuery& list = window->MainTable;
        data::TQuery query("Q_Lista");
        query.SetDatabaseName("DBXConnection");
        query.SQL().SetText(list.SQL().Text());
        for (int i = 0; i < list.Params().Count(); ++i) {
            const data::TParam& param = list.Params()[i];
            query.ParamByName(param.Name()).SetDataType(param.DataType());
            query.ParamByName(param.Name()).SetValue(param.Value());
        }
        query.Open();
        return query.RecordCount();
    }
    int Window() {
        window->btnLocaliza->Click();
        DrawWindows();
        return window->MainTable.RecordCount();
    }

    directorders::TF_OrdemCompraDireta* window = nullptr;
};

std::unique_ptr<Fixture> shared;

Fixture& Shared() {
    if (!shared)
        shared = std::make_unique<Fixture>();
    return *shared;
}

void ListAnchor(benchmark::State& state) {
    for (auto _ : state)
        state.counters["rows"] = Shared().Anchor();
}

void ListWindow(benchmark::State& state) {
    for (auto _ : state)
        state.counters["rows"] = Shared().Window();
}

}  // namespace

int main(int argc, char** argv) {
    // The module's settings file (the role's password) goes to a folder of the benchmark's own.
    const auto config = std::filesystem::temp_directory_path() / "zv-bench-config";
    std::filesystem::create_directories(config / "zevra");
    std::FILE* settings = std::fopen((config / "zevra" / "Quintoral_3.ini").c_str(), "w");
    std::fprintf(settings, "role_password=%s\n", direct_orders::kRolePassword);
    std::fclose(settings);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    database::registerRoutines();
    int result = 0;
    if (const char* side = OptionValue(argc, argv, "--count=")) {
        const char* passes = OptionValue(argc, argv, "--passes=");
        reuseDatabase = true;
        Fixture& f = Shared();
        const bool window = std::strcmp(side, "window") == 0;
        result = CountPasses(passes ? std::atoi(passes) : 1,
                             [&] { return window ? f.Window() : f.Anchor(); });
    } else {
        Shared();  // the database and the shown list, before any timing
        for (int round = 1; round <= 3; ++round) {
            const std::string r = "/round:" + std::to_string(round);
            benchmark::RegisterBenchmark(("ListAnchor" + r).c_str(), ListAnchor)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("ListWindow" + r).c_str(), ListWindow)
                ->Unit(benchmark::kMillisecond);
        }
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    shared.reset();
    return result;
}
