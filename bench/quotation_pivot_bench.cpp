// The quotation editor's item pivot for a process of 30 participants and 500 materials (one
// request each, every participant quoting every material): the pivot computed and loaded into
// its dataset, against the raw SQLite fetch of the rows it reads (the requests and every
// participant's quoted rows). Goal: the pivot within 3 times the raw fetch.
// A typed price posted: 100 cells edited and their rows posted one after the other, each post
// recomputing the item's totals and writing back the participant's row and grand total,
// against the raw UPDATE statements and the sum it sends. Goal: each post under 5 ms.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <QApplication>

#include <filesystem>
#include <memory>
#include <string>

#include "bench_support.h"
#include "data/client_dataset.h"
#include "purchasing/quotation/cotacao_compra_pivot.h"
#include "purchasing/quotation/cotacao_compra_pivot_precos.h"
#include "quotation_process.h"
#include "raw_sqlite.h"
#include "shell/data_module_library.h"
#include "shell/module_context.h"

namespace {

constexpr int kParticipants = 30;
constexpr int kMaterials = 500;
constexpr int kFirstMaterial = 60001;
constexpr int kFirstSupplier = 60001;

// The demo database with the benchmark's process and every participant's quoted rows, each
// participant a few percent dearer than the one before.
const QuotationProcess& benchProcess() {
    static const QuotationProcess process = makeQuotationProcess(
        "zv-bench-quotation-pivot.db", kParticipants, kMaterials, kFirstMaterial, kFirstSupplier,
        [](db::Session& s, const QuotationProcess& p, int k, int supplier) {
            const std::int64_t id = p.quotation * 100 + k;
            s.execute(
                "INSERT INTO ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR (ID_COTACAO_COMPRA_FORNECEDOR, "
                "ID_COTACAO_COMPRA, CODIGO_FORNECEDOR, ORDEM) VALUES (:1, :2, :3, :4)",
                {id, p.quotation, supplier, k});
            s.execute(
                "INSERT INTO ZEVRA_MAT.COTACAO_COMPRA_MATERIAL (ID_COTACAO_COMPRA_FORNECEDOR, "
                "CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, QUANTIDADE_COMPRA, "
                "VALOR_UNITARIO, VALOR_TOTAL, PRAZO_ENTREGA) "
                "SELECT :1, CODIGO_MATERIAL, 'KG', 10, 10, :2, 10 * :2, 5 "
                "FROM ZEVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL >= :3",
                {id, 2.0 + 0.03 * k, kFirstMaterial});
        });
    return process;
}

// The owner's session on the module's connection.
struct Fixture {
    Fixture() {
        shell::SetModuleContext(&context);
        dataModule = new shell::TDataModule_Library(nullptr, "Quintoral_2");
        context.languages = &dataModule->siLangDispatcher_Main;
        session = db::Session::openAsOwner(benchProcess().path);
        dataModule->Database1.Attach(*session);
    }
    ~Fixture() {
        context.languages = nullptr;
        dataModule->Free();
        shell::SetModuleContext(nullptr);
    }
    shell::ModuleContext context;
    shell::TDataModule_Library* dataModule = nullptr;
    std::unique_ptr<db::Session> session;
};

std::unique_ptr<Fixture> shared;

// The benchmark's process as the editor binds it, on the shared session.
purchasing::ParametrosPivot PivotParameters() {
    if (!shared)
        shared = std::make_unique<Fixture>();
    const QuotationProcess& p = benchProcess();
    purchasing::ParametrosPivot parametros;
    parametros.anoProcesso = static_cast<double>(p.year);
    parametros.numeroProcesso = static_cast<double>(p.number);
    parametros.dataBase = data::Variant::FromDate(shared->session->sysdate());
    return parametros;
}

void PivotOpen(benchmark::State& state) {
    const purchasing::ParametrosPivot parametros = PivotParameters();
    data::TClientDataSet pivot;
    for (auto _ : state) {
        purchasing::CarregaPivot(pivot,
                                 purchasing::CalculaPivotMaterial(parametros, kParticipants));
        benchmark::DoNotOptimize(pivot.RecordCount());
    }
    state.counters["rows"] = pivot.RecordCount();
    state.counters["fields"] = pivot.FieldCount();
}

// Every value of the rows the pivot reads, stepped through in raw SQLite.
void ItemRowsRawFetch(benchmark::State& state) {
    const QuotationProcess& p = benchProcess();
    RawConnection raw(p.path);
    sqlite3_stmt* requests = raw.prepare(
        "SELECT S.CODIGO_MATERIAL, M.NOME, S.QUANTIDADE, S.MARCA, S.CODIGO_UNIDADE_MEDIDA, "
        "M.ID_TIPO_MATERIAL_BRC FROM \"ZEVRA_MAT.SOLICITACAO_COMPRA\" S "
        "JOIN \"ZEVRA_MAT.MATERIAL\" M ON M.CODIGO_MATERIAL = S.CODIGO_MATERIAL "
        "WHERE S.ANO_PROCESSO = ?1 AND S.NUMERO_PROCESSO = ?2");
    sqlite3_stmt* quoted = raw.prepare(
        "SELECT CM.CODIGO_MATERIAL, CF.ORDEM, CM.CODIGO_UNIDADE_MEDIDA, CM.QUANTIDADE, "
        "CM.QUANTIDADE_COMPRA, CM.VALOR_UNITARIO, CM.TIPO_IMPOSTO, CM.VALOR_IMPOSTO, "
        "CM.PERCENTUAL_ICMS, CM.VALOR_ACRESCIMO, CM.VALOR_DESCONTO, CM.VALOR_ICMS_ST, "
        "CM.VALOR_TOTAL, CF.ENCERRADA, CM.PRAZO_ENTREGA, CM.MARCA, CF.CODIGO_MOEDA, CM.VENCEDOR "
        "FROM \"ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR\" CF "
        "JOIN \"ZEVRA_MAT.COTACAO_COMPRA_MATERIAL\" CM "
        "ON CM.ID_COTACAO_COMPRA_FORNECEDOR = CF.ID_COTACAO_COMPRA_FORNECEDOR "
        "WHERE CF.ID_COTACAO_COMPRA = ?1");
    std::int64_t rows = 0;
    auto fetch = [&rows](sqlite3_stmt* statement) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(statement); ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(statement, c));
            ++rows;
        }
        sqlite3_reset(statement);
    };
    for (auto _ : state) {
        rows = 0;
        sqlite3_bind_int64(requests, 1, p.year);
        sqlite3_bind_int64(requests, 2, p.number);
        fetch(requests);
        sqlite3_bind_int64(quoted, 1, p.quotation);
        fetch(quoted);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

constexpr int kCellsPosted = 100;

// The participant and material of posted cell i: a different row and participant each time.
int ParticipantOfCell(int cell) {
    return cell % kParticipants + 1;
}

void PricePost(benchmark::State& state) {
    const purchasing::ParametrosPivot parametros = PivotParameters();
    const QuotationProcess& p = benchProcess();
    data::TClientDataSet pivot;
    purchasing::CarregaPivot(pivot, purchasing::CalculaPivotMaterial(parametros, kParticipants));
    pivot.BeforePost = [](data::TDataSet& row) {
        purchasing::IndicesMoeda indices("N", data::Variant::Null());
        purchasing::RecalculaTotalItem(row, kParticipants, indices);
    };
    pivot.AfterPost = [&](data::TDataSet& row) {
        purchasing::GravaItemParticipantes(
            row, purchasing::LeParticipantesCotacao(static_cast<double>(p.quotation)));
        pivot.CommitUpdates();
    };
    int cell = 0;
    for (auto _ : state) {
        pivot.Next();
        if (pivot.Eof())
            pivot.First();
        pivot.Edit();
        pivot.FieldByName("VALOR_UNITARIO_" + std::to_string(ParticipantOfCell(cell)))
            .SetAsFloat(3.0 + 0.01 * cell);
        pivot.Post();
        ++cell;
    }
}

void PricePostRawUpdates(benchmark::State& state) {
    const QuotationProcess& p = benchProcess();
    RawConnection raw(p.path);
    sqlite3_stmt* item = raw.prepare(
        "UPDATE \"ZEVRA_MAT.COTACAO_COMPRA_MATERIAL\" SET VALOR_UNITARIO = ?1, "
        "VALOR_TOTAL = 10 * ?1 WHERE ID_COTACAO_COMPRA_FORNECEDOR = ?2 AND CODIGO_MATERIAL = ?3");
    sqlite3_stmt* sum = raw.prepare(
        "SELECT SUM(VALOR_TOTAL) FROM \"ZEVRA_MAT.COTACAO_COMPRA_MATERIAL\" "
        "WHERE ID_COTACAO_COMPRA_FORNECEDOR = ?1");
    sqlite3_stmt* total = raw.prepare(
        "UPDATE \"ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR\" SET VALOR_TOTAL = ?1 "
        "WHERE ID_COTACAO_COMPRA_FORNECEDOR = ?2");
    int cell = 0;
    for (auto _ : state) {
        const std::int64_t participant = p.quotation * 100 + ParticipantOfCell(cell);
        raw.exec("BEGIN");
        sqlite3_bind_double(item, 1, 3.0 + 0.01 * cell);
        sqlite3_bind_int64(item, 2, participant);
        sqlite3_bind_int64(item, 3, kFirstMaterial + cell % kMaterials);
        raw.run(item);
        sqlite3_bind_int64(sum, 1, participant);
        sqlite3_step(sum);
        const double sumOfItems = sqlite3_column_double(sum, 0);
        sqlite3_reset(sum);
        sqlite3_bind_double(total, 1, sumOfItems);
        sqlite3_bind_int64(total, 2, participant);
        raw.run(total);
        raw.exec("COMMIT");
        ++cell;
    }
}

BENCHMARK(PricePostRawUpdates)->Unit(benchmark::kMillisecond)->Iterations(kCellsPosted);
BENCHMARK(PricePost)->Unit(benchmark::kMillisecond)->Iterations(kCellsPosted);
BENCHMARK(ItemRowsRawFetch)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(PivotOpen)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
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
