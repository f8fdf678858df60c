// The pack's grid grouped by family and group over 20,000 materials in 200 groups (20
// families of 10 groups of 100), offscreen. The first screen: the rows opened under a shown
// grouped view until its first screen is drawn (every group collapsed); the expansion: that
// first screen followed by expanding every group and drawing again. Anchor of both: the same
// query opened alone (the grouping reads each record once; the target is three times the
// fetch). And the grid's statement itself, whose family and group are a decimal division and
// a concatenation per row, read through the engine's statement; anchor: the same statement
// in raw SQLite on the same file (an integer division, which gives the same numbers for these
// keys), each value read by its type. The table is built once, before the first pass.
#include <memory>
#include <string>

#include "bench_support.h"
#include "data/database.h"
#include "data/query.h"
#include "db/session.h"
#include "engine_fetch.h"
#include "item_table.h"
#include "offscreen_widgets.h"
#include "raw_sqlite.h"
#include "ui/cx_grid.h"
#include "ui/form.h"

namespace {

constexpr int kRows = 20000;
constexpr const char* kStatement =
    "SELECT 0 SELECIONA, ID CODIGO_MATERIAL, NOME,\n"
    "       TRUNC((ID - 1) / 1000) || ' - Família' FAMILIA,\n"
    "       TRUNC((ID - 1) / 100) || ' - Grupo' GRUPO\n"
    "  FROM ZEVRA.ITEM ORDER BY ID";
constexpr const char* kRawStatement =
    "SELECT 0 SELECIONA, \"ID\" CODIGO_MATERIAL, \"NOME\",\n"
    "       CAST((\"ID\" - 1) / 1000 AS INTEGER) || ' - Família' FAMILIA,\n"
    "       CAST((\"ID\" - 1) / 100 AS INTEGER) || ' - Grupo' GRUPO\n"
    "  FROM \"ZEVRA.ITEM\" ORDER BY \"ID\"";

struct Fixture {
    Fixture()
        : path(bench::PrivateFile("grouped_grid.db")),
          session(db::Session::create(path)),
          database("Data_Base") {
        CreateItems(*session, kRows, false);
        database.Attach(*session);
    }
    std::unique_ptr<data::TQuery> MakeQuery() {
        auto query = std::make_unique<data::TQuery>("Q_Material");
        query->SetDatabaseName("Data_Base");
        query->SQL().SetText(kStatement);
        return query;
    }
    std::string path;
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

bench::Side FetchAlone() {
    return {[] {
        SharedFixture();
        return bench::Work{[] {
            auto query = SharedFixture().MakeQuery();
            query->Open();
            bench::Keep(query->RecordCount());
        }};
    }};
}

// The window is made in the pass and freed after it, outside the timing.
bench::Side Grouped(bool expand) {
    return {[expand] {
        SharedFixture();
        struct Shown {
            std::unique_ptr<data::TQuery> query;
            std::unique_ptr<GroupedWindow> window;
        };
        auto shown = std::make_shared<Shown>();
        return bench::Work{[=] {
                               shown->query = SharedFixture().MakeQuery();
                               shown->window = std::make_unique<GroupedWindow>(*shown->query);
                               if (expand) {
                                   shown->window->view->FullExpand();
                                   DrawWindows();
                               }
                               bench::Note("rows shown", shown->window->view->RowCount());
                           },
                           [=] {
                               shown->window.reset();
                               shown->query.reset();
                           }};
    }};
}

bench::Side EngineStatement() {
    return {[] {
        std::shared_ptr<db::Statement> st = SharedFixture().session->prepare(kStatement);
        return bench::Work{[st] { ExecuteAndReadAll(*st); }};
    }};
}

bench::Side RawStatement() {
    return {[] {
        auto raw = std::make_shared<RawConnection>(SharedFixture().path);
        sqlite3_stmt* st = raw->prepare(kRawStatement);
        return bench::Work{[raw, st] {
            while (sqlite3_step(st) == SQLITE_ROW) {
                bench::Keep(sqlite3_column_int64(st, 0));
                bench::Keep(sqlite3_column_int64(st, 1));
                for (int c = 2; c < 5; ++c)
                    bench::Keep(sqlite3_column_text(st, c));
            }
            sqlite3_reset(st);
        }};
    }};
}

std::vector<bench::Pair> Pairs() {
    return {
        {"grouped grid of 20,000 rows: first screen", FetchAlone(), Grouped(false), 1, 3},
        {"grouped grid of 20,000 rows: every group expanded", FetchAlone(), Grouped(true), 1, 3},
        {"the grouped grid's statement (20,000 rows)", RawStatement(), EngineStatement(), kRows,
         2}};
}

}  // namespace

int main(int argc, char** argv) {
    return RunOffscreen(argc, argv, Pairs);
}
