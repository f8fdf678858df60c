// The pack's grid grouped by family and group over 20,000 materials in 200 groups (20
// families of 10 groups of 100): fetching the rows alone, opening them under a shown grouped
// view until its first screen is drawn (every group collapsed), and that first screen followed
// by expanding every group and drawing again. The grouping reads each record once; the target
// is the first screen and the expansion within three times the fetch. The table is built once,
// before the first case is timed.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_support.h"
#include "data/database.h"
#include "data/query.h"
#include "db/session.h"
#include "item_table.h"
#include "offscreen_widgets.h"
#include "ui/cx_grid.h"
#include "ui/form.h"

namespace {

constexpr int kRows = 20000;

struct Fixture {
    Fixture()
        : session(db::Session::create(freshBenchFile("ui_grouped_grid_bench.db"))),
          database("Data_Base") {
        CreateItems(*session, kRows, false);
        database.Attach(*session);
    }
    std::unique_ptr<data::TQuery> MakeQuery() {
        auto query = std::make_unique<data::TQuery>("Q_Material");
        query->SetDatabaseName("Data_Base");
        query->SQL().SetText(
            "SELECT 0 SELECIONA, ID CODIGO_MATERIAL, NOME,\n"
            "       TRUNC((ID - 1) / 1000) || ' - Família' FAMILIA,\n"
            "       TRUNC((ID - 1) / 100) || ' - Grupo' GRUPO\n"
            "  FROM ZEVRA.ITEM ORDER BY ID");
        return query;
    }
    std::unique_ptr<db::Session> session;
    data::TDatabase database;
};

Fixture& SharedFixture() {
    static Fixture fixture;
    return fixture;
}

struct GroupedWindow {
    explicit GroupedWindow(data::TQuery& query) {
        source.SetDataSet(&query);
        form = ui::CreateForm<ui::TForm>(nullptr);
        form->SetBounds(0, 0, 800, 600);
        auto* grid = new ui::TcxGrid(form);
        grid->SetParent(form);
        grid->SetAlign(ui::TAlign::alClient);
        view = new ui::TcxGridDBBandedTableView(form);
        view->SetDataSource(&source);
        auto column = [&](const char* field, int groupIndex) {
            auto& made = view->CreateColumn();
            made.FieldName = field;
            made.GroupIndex = groupIndex;
            if (std::string(field) == "SELECIONA") {
                made.Editor = ui::TcxColumnEditor::ceCheckBox;
                made.ValueChecked = "1";
                made.ValueUnchecked = "0";
                made.ImmediatePost = true;
            }
        };
        column("SELECIONA", -1);
        column("CODIGO_MATERIAL", -1);
        column("NOME", -1);
        column("FAMILIA", 0);
        column("GRUPO", 1);
        view->Changed();
        grid->SetActiveView(view);
        query.Open();
        form->Show();
        DrawWindows();
    }
    ~GroupedWindow() { form->Free(); }
    data::TDataSource source;
    ui::TForm* form = nullptr;
    ui::TcxGridTableView* view = nullptr;
};

void FetchAlone(benchmark::State& state) {
    SharedFixture();
    for (auto _ : state) {
        auto query = SharedFixture().MakeQuery();
        query->Open();
        benchmark::DoNotOptimize(query->RecordCount());
    }
}

void GroupedFirstScreen(benchmark::State& state) {
    SharedFixture();
    for (auto _ : state) {
        auto query = SharedFixture().MakeQuery();
        auto window = std::make_unique<GroupedWindow>(*query);
        state.counters["rows_shown"] = window->view->RowCount();
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

void GroupedExpandAll(benchmark::State& state) {
    SharedFixture();
    for (auto _ : state) {
        auto query = SharedFixture().MakeQuery();
        auto window = std::make_unique<GroupedWindow>(*query);
        window->view->FullExpand();
        DrawWindows();
        state.counters["rows_shown"] = window->view->RowCount();
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(FetchAlone)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(GroupedFirstScreen)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(GroupedExpandAll)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
