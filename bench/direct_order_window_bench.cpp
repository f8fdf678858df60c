// What the direct order list window costs over its anchor: the window's search (close, open
// with the field flags and formats, best fit of the columns) until its first screen is drawn,
// offscreen, as ANA sees it, against the list's own statement fetched by a plain query on the
// same connection with the same parameters. Both read ZEVRA_MAT.V_ORDEM_COMPRA_DIRETA with the
// pending-issues text of each row (BUSCA_PENDENCIAS_OC), which costs both sides alike. The
// database is the demo with 10,000 more direct orders of the head office issued over the
// list's last 30 days (key year 2024), two items each, in five situations. Goal: under three
// times the anchor.
//
// Figures (RelWithDebInfo, offscreen, the machine shared, load 5 to 15; three runs of three
// rounds): anchor 120-158 ms, window 154-220 ms, 1.0 to 1.7 times; callgrind per pass 1,149
// million instructions for the anchor, 1,432 million for the window (1.25), of which the
// pending-issues text is some 635 million on both sides and the best fit some 205 million.
//
// Window and anchor run alternately, three rounds in one process, since the machine is shared.
// `--count=window|anchor --passes=N` runs N passes of one side for callgrind instead
// (valgrind --tool=callgrind --collect-atstart=no), on the database an earlier plain run left:
// only the passes are counted.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <valgrind/callgrind.h>

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "bench_support.h"
#include "data/query.h"
#include "database/database.h"
#include "db/session.h"
#include "directorders/orders/ordem_compra_direta.h"
#include "quintoral_3/module_shell.h"
#include "rtl/datetime.h"
#include "shell/module_shell.h"
#include "ui/application.h"

namespace {

constexpr int kOrders = 10000;
constexpr int kKeyYear = 2024;
constexpr int kKeyBase = 2000000;
constexpr const char* kFileName = "zv-bench-direct-order-window.db";
constexpr const char* kRolePassword = "bench-role";
constexpr const char* kDemoPassword = "bench-demo";

bool reuseDatabase = false;

// The first screen: the events waiting run, then every shown window is drawn once.
void DrawWindows() {
    QApplication::processEvents();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            window->grab();
    }
}

const std::string& benchDatabase() {
    static const std::string path = [] {
        const auto kept = std::filesystem::temp_directory_path() / kFileName;
        if (reuseDatabase && std::filesystem::exists(kept))
            return kept.string();
        std::string file = freshBenchFile(kFileName);
        database::createDatabase(
            file, {.demoData = true, .rolePassword = kRolePassword, .demoPassword = kDemoPassword});
        auto s = db::Session::openAsOwner(file);
        const double today = static_cast<std::int64_t>(s->sysdate());
        s->startTransaction();
        // By n % 5: pending, with the workflow, rejected, approved, sent.
        auto order = s->prepare(
            "INSERT INTO ZEVRA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
            "SEQUENCIAL_ORDEM_COMPRA, NUMERO_ORDEM, DIRETA, ORIGEM, ID_CATEGORIA_COMPRA_DIRETA, "
            "CODIGO_FORNECEDOR, CODIGO_EMPRESA, APROVADO, WORKFLOW, ENVIADA, DATA_CRIACAO, "
            "DATA_EMISSAO, PREVISAO_ENTREGA, FRETE, VALOR_TOTAL, CODIGO_INDICE, "
            "SEQUENCIAL_LOCAL_ENTREGA, USUARIO_CRIACAO) VALUES (:ANO, :NUMERO, :NUMERO, "
            ":ANO || '/' || :NUMERO, 1, 'C', 2, 1002, 1, :APROVADO, :WORKFLOW, :ENVIADA, :DIA, "
            ":DIA, :DIA + 20, 15, 240, 1, 1, 'ANA')");
        auto item = s->prepare(
            "INSERT INTO ZEVRA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, "
            "NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, TIPO_APLICACAO, "
            "QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, APROVADO) VALUES (:ID, :ANO, :NUMERO, 211, "
            "'UN', 'E', 10, 12, 120, :APROVADO)");
        for (int n = 1; n <= kOrders; ++n) {
            const int number = kKeyBase + n;
            const int situation = n % 5;
            const db::Value approved = situation == 2   ? db::Value("N")
                                       : situation >= 3 ? db::Value("S")
                                                        : db::Value();
            order->bind("ANO", kKeyYear);
            order->bind("NUMERO", number);
            order->bind("APROVADO", approved);
            order->bind("WORKFLOW", situation >= 1 ? 1 : 0);
            order->bind("ENVIADA", situation == 4 ? 1 : 0);
            order->bind("DIA", db::Value::date(today - n % 30));
            order->execute();
            for (int k = 1; k <= 2; ++k) {
                item->bind("ID", number * 2 + k);
                item->bind("ANO", kKeyYear);
                item->bind("NUMERO", number);
                item->bind("APROVADO", situation >= 3 ? db::Value(1) : db::Value());
                item->execute();
            }
        }
        s->commit();
        return file;
    }();
    return path;
}

// The module as the host starts it on the benchmark's database, with ANA's session on the head
// office, and the list shown (its first search done before timing).
struct Fixture {
    Fixture() {
        const std::string& file = benchDatabase();
        shell::SetModuleContext(&quintoral_3::Context());
        quintoral_3::Global_Library = new shell::TGlobal_Library(&ui::Application());
        quintoral_3::DBSyncXE("SERVER NAME=" + file + "\nUSER NAME=ANA\nPASSWORD=" + kDemoPassword +
                              "\nDEFAULT COMPANY=1\n");
        window = ui::CreateForm<directorders::TF_OrdemCompraDireta>(nullptr);
        window->Show();
        DrawWindows();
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

int Count(bool window, int passes) {
    Fixture& f = Shared();
    long long rows = 0;
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < passes; ++i)
        rows += window ? f.Window() : f.Anchor();
    CALLGRIND_TOGGLE_COLLECT;
    std::printf("%lld rows in %d passes\n", rows, passes);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The module's settings file (the role's password) goes to a folder of the benchmark's own.
    const auto config = std::filesystem::temp_directory_path() / "zv-bench-config";
    std::filesystem::create_directories(config / "zevra");
    std::FILE* settings = std::fopen((config / "zevra" / "Quintoral_3.ini").c_str(), "w");
    std::fprintf(settings, "role_password=%s\n", kRolePassword);
    std::fclose(settings);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    database::registerRoutines();
    int result = 0;
    if (const char* side = benchOption(argc, argv, "--count=")) {
        const char* passes = benchOption(argc, argv, "--passes=");
        reuseDatabase = true;
        result = Count(std::strcmp(side, "window") == 0, passes ? std::atoi(passes) : 1);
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
