// The quotation list over the processes of purchasing_data.h, as ANA sees it with every
// situation ticked and the whole year as the period.
// - Its statement (the window's own text and binds) read whole through the engine, over 10,000
//   and 100,000 processes. Anchor: the same text in raw SQLite on the same file (raw_dialect.h),
//   each value read by its type, with the three order texts per row that the engine computes
//   by ZEVRA_MAT.PKG_COTACAO_COMPRA as SQLite functions running the routines' own statements
//   (taken from the session's trace), prepared once.
// - The window, offscreen, over 10,000 processes: reading the list again until its first
//   screen is drawn; anchor: the list's query fetched alone (a plain query with the window's
//   statement and parameters). And scrolled to the last row and drawn; anchor: the same two
//   draws without moving.
#include <stdlib.h>

#include <memory>
#include <string>

#include "bench_module.h"
#include "data/query.h"
#include "engine_fetch.h"
#include "offscreen_widgets.h"
#include "purchasing/quotation/cotacao_compra.h"
#include "purchasing_data.h"
#include "raw_dialect.h"
#include "raw_sqlite.h"
#include "ui/application.h"
#include "ui/check_box.h"

namespace {

constexpr int kWindowProcesses = 10000;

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

    const PurchasingDatabase& db = purchasingDatabase(kWindowProcesses);
    BenchModule module{db.path, "ANA", db.demoPassword, db.rolePassword, 1};
    purchasing::TF_CotacaoCompra* window = nullptr;
};

// Made at the first pass that needs it and freed while the QApplication still exists.
std::unique_ptr<Fixture> shared;

Fixture& Shared() {
    if (!shared)
        shared = std::make_unique<Fixture>();
    return *shared;
}

std::string ListStatement() {
    return Shared().window->Q_Maintable->SQL().Text();
}

bench::Side EngineStatement(int processes) {
    return {[processes] {
        const std::string text = ListStatement();
        std::shared_ptr<db::Session> s =
            db::Session::openAsOwner(purchasingDatabase(processes).path);
        for (int code = 1; code <= 9; ++code)
            s->execute("INSERT INTO ZEVRA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (99, :1)", {code});
        std::shared_ptr<db::Statement> st = s->prepare(text);
        return bench::Work{[s, st] {
            st->bind("CODIGO_EMPRESA", db::Value(kCompany));
            st->bind("DATA_INICIAL", db::Value::date(kFirstDay));
            st->bind("DATA_FINAL", db::Value::date(kLastDay));
            bench::Note("rows", static_cast<double>(ExecuteAndReadAll(*st)));
        }};
    }};
}

// The statement a routine of ZEVRA_MAT.PKG_COTACAO_COMPRA runs for a process's orders, as the
// session's trace shows it: CONCATENA_ORDEM_COMPRA and CONCATENA_PENDENCIAS_OC each write every
// order of the process by an expression of their own, in order-number order.
std::string OrdersStatement(db::Session& session, const std::string& routine) {
    std::string statement;
    const int observer = session.addTraceObserver([&statement](const db::TraceEvent& event) {
        if (event.sql.find("FROM ZEVRA_MAT.ORDEM_COMPRA O") != std::string::npos)
            statement = event.sql;
    });
    session.queryValue("SELECT ZEVRA_MAT.PKG_COTACAO_COMPRA." + routine + "(2023, 3) FROM DUAL");
    session.removeTraceObserver(observer);
    if (statement.empty())
        throw std::runtime_error(routine + " ran no statement of the orders");
    return statement;
}

// The routine's text joined by "; ", NULL without orders, as a function of the raw connection.
void OrdersText(sqlite3_context* context, int, sqlite3_value** args) {
    auto* orders = static_cast<sqlite3_stmt*>(sqlite3_user_data(context));
    sqlite3_bind_value(orders, 1, args[0]);
    sqlite3_bind_value(orders, 2, args[1]);
    std::string text;
    while (sqlite3_step(orders) == SQLITE_ROW) {
        if (!text.empty())
            text += "; ";
        text += reinterpret_cast<const char*>(sqlite3_column_text(orders, 0));
    }
    sqlite3_reset(orders);
    if (text.empty())
        sqlite3_result_null(context);
    else
        sqlite3_result_text(context, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void RegisterOrdersText(RawConnection& raw, db::Session& session, const std::string& routine) {
    sqlite3_stmt* orders = raw.prepare(inRawSqlite(OrdersStatement(session, routine)).c_str());
    if (sqlite3_create_function(sqlite3_db_handle(orders), routine.c_str(), 2, SQLITE_UTF8, orders,
                                OrdersText, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot register " + routine);
}

bench::Side RawStatement(int processes) {
    return {[processes] {
        const std::string text = inRawSqlite(ListStatement());
        const std::string& path = purchasingDatabase(processes).path;
        const auto owner = db::Session::openAsOwner(path);
        const double today = owner->queryValue("SELECT TRUNC(SYSDATE) FROM DUAL").asReal();
        auto raw = std::make_shared<RawConnection>(path);
        raw->exec(
            "CREATE TEMP TABLE \"ZEVRA.CLAUSULA_IN\" (CHAVE NUMERIC, NUMERO NUMERIC); "
            "INSERT INTO \"ZEVRA.CLAUSULA_IN\" VALUES (99, 1), (99, 2), (99, 3), (99, 4), "
            "(99, 5), (99, 6), (99, 7), (99, 8), (99, 9)");
        RegisterOrdersText(*raw, *owner, "CONCATENA_ORDEM_COMPRA");
        RegisterOrdersText(*raw, *owner, "CONCATENA_PENDENCIAS_OC");
        sqlite3_stmt* st = raw->prepare(text.c_str());
        sqlite3_bind_int(st, 1, kCompany);
        sqlite3_bind_double(st, 2, kFirstDay);
        sqlite3_bind_double(st, 3, kLastDay);
        sqlite3_bind_double(st, 4, today);
        return bench::Work{[raw, st] {
            std::int64_t rows = 0;
            for (; sqlite3_step(st) == SQLITE_ROW; ++rows)
                ReadTyped(st);
            sqlite3_reset(st);
            bench::Note("rows", static_cast<double>(rows));
        }};
    }};
}

bench::Side ListQueryFetch() {
    return {[] {
        Shared();
        return bench::Work{[] {
            data::TQuery& list = *Shared().window->Q_Maintable;
            data::TQuery query("Q_Lista");
            query.SetDatabaseName("Data_Base");
            query.SQL().SetText(list.SQL().Text());
            for (const char* name : {"CODIGO_EMPRESA", "DATA_INICIAL", "DATA_FINAL"}) {
                query.ParamByName(name).SetDataType(list.ParamByName(name).DataType());
                query.ParamByName(name).SetValue(list.ParamByName(name).Value());
            }
            query.Open();
            bench::Note("rows", query.RecordCount());
        }};
    }};
}

bench::Side ListFirstScreen() {
    return {[] {
        Shared();
        return bench::Work{[] {
            Fixture& f = Shared();
            f.window->B_LocalizaClick(f.window);
            DrawWindows();
            bench::Note("rows", f.window->Q_Maintable->RecordCount());
        }};
    }};
}

bench::Side Scrolling(bool move) {
    return {[move] {
        Shared();
        return bench::Work{[move] {
            data::TQuery& list = *Shared().window->Q_Maintable;
            if (move)
                list.First();
            DrawWindows();
            if (move)
                list.Last();
            DrawWindows();
        }};
    }};
}

std::vector<bench::Pair> Pairs() {
    return {{"the quotation list's statement over 10,000 processes", RawStatement(10000),
             EngineStatement(10000), 10000},
            {"the quotation list's statement over 100,000 processes", RawStatement(100000),
             EngineStatement(100000), 100000},
            {"quotation list window over 10,000 processes: first screen", ListQueryFetch(),
             ListFirstScreen(), 1, 2},
            {"quotation list window over 10,000 processes: First, draw, Last, draw",
             Scrolling(false), Scrolling(true), 1}};
}

}  // namespace

int main(int argc, char** argv) {
    database::registerRoutines();
    return RunOffscreen(argc, argv, Pairs, [] { shared.reset(); });
}
