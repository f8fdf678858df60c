// The data grid over a 100,000-row query, offscreen. The first screen: the query opened under
// a shown TDBGrid until its first screen of rows is drawn; anchor: the same query opened alone.
// Scrolling: First, draw, Last, draw (the grid follows and draws the last screen); anchor: the
// same two draws without moving, so that the difference is what moving to the other end
// costs. Each notes the heap in use, so that a grid that kept something per row would show
// it beside the query alone, and the scrolling notes the heap's growth over its passes. The
// table is built once, before the first pass.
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
    Fixture() : session(db::Session::create(bench::PrivateFile("grid.db"))), database("Data_Base") {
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

void NoteHeap() {
    bench::Note("heap MB", static_cast<double>(heapInUse()) / 1e6);
}

bench::Side QueryAlone() {
    return {[] {
        SharedFixture();
        return bench::Work{[] {
            auto query = SharedFixture().MakeQuery();
            query->Open();
            NoteHeap();
        }};
    }};
}

// A window filled by a data grid over the query, shown and drawn once.
struct GridWindow {
    GridWindow() : query(SharedFixture().MakeQuery()) {
        source.SetDataSet(query.get());
        form = ui::CreateForm<ui::TForm>(nullptr);
        form->SetBounds(0, 0, 800, 600);
        auto* grid = new ui::TDBGrid(form);
        grid->SetParent(form);
        grid->SetAlign(ui::TAlign::alClient);
        grid->SetDataSource(&source);
        query->Open();
        form->Show();
        DrawWindows();
    }
    ~GridWindow() { form->Free(); }
    std::unique_ptr<data::TQuery> query;
    data::TDataSource source;
    ui::TForm* form = nullptr;
};

bench::Side GridFirstScreen() {
    return {[] {
        SharedFixture();
        auto window = std::make_shared<std::unique_ptr<GridWindow>>();
        return bench::Work{[window] {
                               *window = std::make_unique<GridWindow>();
                               NoteHeap();
                           },
                           [window] { window->reset(); }};
    }};
}

// One window for both sides of the scrolling, so that each pass draws one grid.
std::unique_ptr<GridWindow> scrolled;

bench::Side Scrolling(bool move) {
    return {[move] {
        if (!scrolled)
            scrolled = std::make_unique<GridWindow>();
        const double before = static_cast<double>(heapInUse());
        return bench::Work{[=] {
            if (move)
                scrolled->query->First();
            DrawWindows();
            if (move)
                scrolled->query->Last();
            DrawWindows();
            bench::Note("heap growth KB", (static_cast<double>(heapInUse()) - before) / 1e3);
        }};
    }};
}

std::vector<bench::Pair> Pairs() {
    return {{"100,000-row query under a shown data grid until its first screen is drawn",
             QueryAlone(), GridFirstScreen(), 1},
            {"data grid of 100,000 rows: First, draw, Last, draw", Scrolling(false),
             Scrolling(true), 1}};
}

}  // namespace

int main(int argc, char** argv) {
    return RunOffscreen(argc, argv, Pairs, [] { scrolled.reset(); });
}
