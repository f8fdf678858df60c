// The quotation list window over the 10,000 processes of purchasing_data.h, offscreen, as ANA
// sees it with every situation ticked and the whole year as the period: the list's own query
// fetched alone (a plain query with the window's statement and parameters), the window reading
// the list again until its first screen is drawn, and the window scrolled to the last row and
// drawn. The goal: the first screen within twice the query's own fetch.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QWidget>

#include <filesystem>
#include <memory>

#include "bench_module.h"
#include "bench_support.h"
#include "data/query.h"
#include "purchasing/quotation/cotacao_compra.h"
#include "purchasing_data.h"
#include "ui/application.h"
#include "ui/check_box.h"

namespace {

// ANA's session on the module's connection, and the list shown with every situation ticked
// over the whole year (ticking reads the list each time: done once, before timing).
struct Fixture {
    Fixture() {
        ui::Application().CreateForm(window);
        window->Show();
        window->cxDateEdit1->SetDate(kFirstDay);
        window->cxDateEdit2->SetDate(kLastDay);
        for (ui::TCheckBox* box :
             {window->ckbLiberadoAprovacao, window->ckbAprovado, window->ckbReprovado,
              window->ckbAguardandoRecebimento, window->ckbRecebidas, window->ckbBaixadas})
            box->SetChecked(true);
    }

    ~Fixture() { window->Free(); }

    const PurchasingDatabase& db = purchasingDatabase();
    BenchModule module{db.path, "ANA", db.demoPassword, db.rolePassword, 1};
    purchasing::TF_CotacaoCompra* window = nullptr;
};

// Made at the first case and freed by main while the QApplication still exists.
std::unique_ptr<Fixture> shared;

Fixture& Shared() {
    if (!shared)
        shared = std::make_unique<Fixture>();
    return *shared;
}

void DrawWindows() {
    QApplication::processEvents();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            window->grab();
    }
}

void ListQueryFetch(benchmark::State& state) {
    Fixture& f = Shared();
    data::TQuery& list = *f.window->Q_Maintable;
    for (auto _ : state) {
        data::TQuery query("Q_Lista");
        query.SetDatabaseName("Data_Base");
        query.SQL().SetText(list.SQL().Text());
        for (const char* name : {"CODIGO_EMPRESA", "DATA_INICIAL", "DATA_FINAL"}) {
            query.ParamByName(name).SetDataType(list.ParamByName(name).DataType());
            query.ParamByName(name).SetValue(list.ParamByName(name).Value());
        }
        query.Open();
        state.counters["rows"] = query.RecordCount();
    }
}

void ListFirstScreen(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) {
        f.window->B_LocalizaClick(f.window);
        DrawWindows();
        state.counters["rows"] = f.window->Q_Maintable->RecordCount();
    }
}

void ListScrollToEnd(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) {
        f.window->Q_Maintable->First();
        DrawWindows();
        f.window->Q_Maintable->Last();
        DrawWindows();
    }
}

BENCHMARK(ListQueryFetch)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(ListFirstScreen)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(ListScrollToEnd)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    // The module's settings file goes to a folder of the benchmark's own, not the user's.
    const auto config = std::filesystem::temp_directory_path() / "zv-bench-config";
    std::filesystem::create_directories(config);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    database::registerRoutines();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    shared.reset();
    benchmark::Shutdown();
    return 0;
}
