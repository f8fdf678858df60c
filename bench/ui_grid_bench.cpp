// The data grid over a 100,000-row query: opening the query alone, opening it under a shown
// TDBGrid until the first screen of rows is drawn, and then moving to the last row (the grid
// follows and draws the last screen). Each reports the heap bytes in use afterwards, so that
// a grid that kept something per row would show it beside the query alone. The table is built
// once, before the first case is timed.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_support.h"
#include "data/database.h"
#include "data/query.h"
#include "db/session.h"
#include "item_table.h"
#include "offscreen_widgets.h"
#include "ui/db_grid.h"
#include "ui/form.h"

namespace {

constexpr int kRows = 100000;

struct Fixture {
    Fixture()
        : session(db::Session::create(freshBenchFile("ui_grid_bench.db"))), database("Data_Base") {
        CreateItems(*session, kRows, false);
        database.Attach(*session);
    }
    std::unique_ptr<data::TQuery> MakeQuery() {
        auto query = std::make_unique<data::TQuery>("Q_Item");
        query->SetDatabaseName("Data_Base");
        query->SQL().SetText("SELECT ID, NOME, VALOR FROM ZEVRA.ITEM ORDER BY ID");
        return query;
    }
    std::unique_ptr<db::Session> session;
    data::TDatabase database;
};

Fixture& SharedFixture() {
    static Fixture fixture;
    return fixture;
}

void QueryAlone(benchmark::State& state) {
    SharedFixture();
    for (auto _ : state) {
        auto query = SharedFixture().MakeQuery();
        query->Open();
        state.counters["heap_MB"] = static_cast<double>(heapInUse()) / 1e6;
    }
}

// A window filled by a data grid over the query, shown and drawn once.
ui::TForm* ShowGrid(data::TDataSource& source, data::TQuery& query) {
    auto* form = ui::CreateForm<ui::TForm>(nullptr);
    form->SetBounds(0, 0, 800, 600);
    auto* grid = new ui::TDBGrid(form);
    grid->SetParent(form);
    grid->SetAlign(ui::TAlign::alClient);
    grid->SetDataSource(&source);
    query.Open();
    form->Show();
    DrawWindows();
    return form;
}

void GridFirstScreen(benchmark::State& state) {
    SharedFixture();
    for (auto _ : state) {
        auto query = SharedFixture().MakeQuery();
        data::TDataSource source;
        source.SetDataSet(query.get());
        ui::TForm* form = ShowGrid(source, *query);
        state.counters["heap_MB"] = static_cast<double>(heapInUse()) / 1e6;
        state.PauseTiming();
        form->Free();
        state.ResumeTiming();
    }
}

void GridScrollToEnd(benchmark::State& state) {
    auto query = SharedFixture().MakeQuery();
    data::TDataSource source;
    source.SetDataSet(query.get());
    ui::TForm* form = ShowGrid(source, *query);
    const std::size_t before = heapInUse();
    for (auto _ : state) {
        query->First();
        DrawWindows();
        query->Last();
        DrawWindows();
    }
    state.counters["heap_growth_KB"] = (static_cast<double>(heapInUse()) - before) / 1e3;
    form->Free();
}

BENCHMARK(QueryAlone)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(GridFirstScreen)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(GridScrollToEnd)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
