// What the direct order list's reading of ZEVRA_MAT.V_ORDEM_COMPRA_DIRETA costs through the
// engine over its anchor, the same join written directly in raw SQLite on the same file (its
// tables quoted, the situation's CASE written out in the select list, TRUNC(SYSDATE) a bound
// day), both filtered as the list filters them: the company, the issue dates of a period and
// the company's parameter row, newest order first. The database is the demo with 100,000
// direct orders of the two companies issued over 2026 (key year 2024), five items each, in
// every situation (a delivery for a third of the sent ones). Periods: the list's 30 days and
// the whole year. Goal: under twice the anchor. A third figure adds the pending-issues text
// (BUSCA_PENDENCIAS_OC) per row, as the list reads it, against the list without it.
//
// Engine and anchor run alternately, three rounds in one process, since the machine is
// shared. `--count=engine|raw|texts --passes=N` runs N passes of one side over the year for
// callgrind instead (valgrind --tool=callgrind --collect-atstart=no), on the database an
// earlier plain run left: only the passes are counted, so the instructions over N are one
// pass's.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "callgrind_passes.h"
#include "direct_order_data.h"
#include "raw_sqlite.h"

namespace {

using namespace direct_orders;

constexpr int kCompany = 1;
constexpr double kMonthStart = kLastDay - 30;  // the list's last 30 days

// Whether the database an earlier run left is to be read as it is (for callgrind).
bool reuseDatabase = false;

const std::string& benchDatabase() {
    return direct_orders::benchDatabase(reuseDatabase);
}

constexpr const char* kEngineList = R"(
SELECT 0 SELECIONADO, V.*, V.CODIGO_EMPRESA || ' - ' || V.RAZAO_SOCIAL_EMPRESA DESCRICAO_EMPRESA,
       '(' || V.CIFRA || ') ' || V.DESCRICAO_MOEDA DESCRICAO_MOEDA_CIFRA%s
  FROM ZEVRA_MAT.V_ORDEM_COMPRA_DIRETA V
 WHERE EXISTS (SELECT 1 FROM ZEVRA_MAT.PARAMETRO_MATERIAIS P WHERE P.CODIGO_EMPRESA = V.CODIGO_EMPRESA)
   AND V.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND V.DATA_EMISSAO BETWEEN :DATA_INICIAL AND :DATA_FINAL
 ORDER BY V.ANO_ORDEM_COMPRA DESC, V.NUMERO_ORDEM_COMPRA DESC)";

constexpr const char* kPendingText = R"(,
       REPLACE(ZEVRA_MAT.PKG_COTACAO_COMPRA.BUSCA_PENDENCIAS_OC(V.ANO_ORDEM_COMPRA,
               V.NUMERO_ORDEM_COMPRA), ' - ', '') SITUACAO_COMPRA_DESCRICAO)";

constexpr const char* kRawList = R"(
SELECT 0 SELECIONADO, O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA, O.SEQUENCIAL_ORDEM_COMPRA,
       O.NUMERO_ORDEM, O.DIRETA, O.ORIGEM,
       CASE O.ORIGEM WHEN 'O' THEN 'Ordem Venda' ELSE 'Cadastro' END ORIGEM_DESCRICAO,
       O.ID_ORDEM_VENDA, O.CODIGO_EMPRESA, E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,
       O.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR, O.ID_CATEGORIA_COMPRA_DIRETA,
       C.CODIGO CODIGO_CATEGORIA, C.DESCRICAO DESCRICAO_CATEGORIA, C.APLICACAO,
       C.SOLICITA_JUSTIFICATIVA, O.DATA_CRIACAO, O.USUARIO_CRIACAO, O.DATA_EMISSAO,
       O.DATA_FATURAMENTO, O.CODIGO_INDICE, I.DESCRICAO DESCRICAO_MOEDA, I.CIFRA, O.WORKFLOW,
       O.ENVIADA,
       CASE
           WHEN O.DATA_BAIXA IS NOT NULL THEN 'Baixado'
           WHEN EXISTS (SELECT 1 FROM "ZEVRA_MAT.ORDEM_COMPRA_ENTREGUE" D
                         WHERE D.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA
                           AND D.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA)
               THEN CASE WHEN EXISTS (SELECT 1 FROM "ZEVRA_MAT.ITEM_COMPRA" T
                                       WHERE T.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA
                                         AND T.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA
                                         AND T.APROVADO = 1
                                         AND T.QUANTIDADE_RECEBIDA < T.QUANTIDADE)
                         THEN 'Recebimento Parcial' ELSE 'Recebimento Integral' END
           WHEN O.APROVADO = 'N' THEN 'Reprovado'
           WHEN O.APROVADO = 'S' AND O.ENVIADA = 1 AND O.PREVISAO_ENTREGA < ?4
               THEN 'Recebimento em Atraso'
           WHEN O.APROVADO = 'S' AND O.ENVIADA = 1 THEN 'Aguardando Recebimento'
           WHEN O.APROVADO = 'S' THEN 'Aprovado'
           WHEN O.WORKFLOW = 1 THEN 'Liberado Aprovação'
           ELSE 'Pendente'
       END SITUACAO_COMPRA,
       O.PREVISAO_ENTREGA, O.PRAZO_ENTREGA, O.ID_CONDICAO_PAGAMENTO_COMPRA, O.DESCONTO,
       O.TIPO_DESCONTO, O.DESCONTO2, O.ACRESCIMOS, O.TIPO_ACRESCIMO, O.VALOR_DESCONTOS,
       O.VALOR_ACRESCIMOS, O.IPI, O.FRETE, O.TIPO_FRETE, O.VALOR_TOTAL, O.SEQUENCIAL_LOCAL_ENTREGA,
       L.DESCRICAO_LOCAL LOCAL_ENTREGA, O.SEQUENCIAL_TRANSPORTADORA,
       T.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA, O.REDESPACHO, O.OBSERVACAO,
       O.CODIGO_EMPRESA || ' - ' || E.RAZAO_SOCIAL DESCRICAO_EMPRESA,
       '(' || I.CIFRA || ') ' || I.DESCRICAO DESCRICAO_MOEDA_CIFRA
  FROM "ZEVRA_MAT.ORDEM_COMPRA" O
  JOIN "ZEVRA_FIS.EMPRESA" E ON E.CODIGO_EMPRESA = O.CODIGO_EMPRESA
  JOIN "ZEVRA_FIN.INDICE" I ON I.CODIGO_INDICE = O.CODIGO_INDICE
  LEFT JOIN "ZEVRA_MAT.FORNECEDOR" F ON F.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR
  LEFT JOIN "ZEVRA_MAT.CATEGORIA_COMPRA_DIRETA" C
    ON C.ID_CATEGORIA_COMPRA_DIRETA = O.ID_CATEGORIA_COMPRA_DIRETA
  LEFT JOIN "ZEVRA_MAT.LOCAL_ENTREGA" L ON L.SEQUENCIAL_LOCAL_ENTREGA = O.SEQUENCIAL_LOCAL_ENTREGA
  LEFT JOIN "ZEVRA_VEN.TRANSPORTADORA" T ON T.SEQUENCIAL_TRANSPORTADORA = O.SEQUENCIAL_TRANSPORTADORA
 WHERE O.DIRETA = 1
   AND EXISTS (SELECT 1 FROM "ZEVRA_MAT.PARAMETRO_MATERIAIS" P WHERE P.CODIGO_EMPRESA = O.CODIGO_EMPRESA)
   AND O.CODIGO_EMPRESA = ?1 AND O.DATA_EMISSAO BETWEEN ?2 AND ?3
 ORDER BY O.ANO_ORDEM_COMPRA DESC, O.NUMERO_ORDEM_COMPRA DESC)";

std::string engineList(bool withPendingText) {
    std::string sql = kEngineList;
    sql.replace(sql.find("%s"), 2, withPendingText ? kPendingText : "");
    return sql;
}

struct EngineSide {
    std::unique_ptr<db::Session> session = db::Session::openAsOwner(benchDatabase());
    std::unique_ptr<db::Statement> statement;

    explicit EngineSide(bool withPendingText)
        : statement(session->prepare(engineList(withPendingText))) {}

    std::int64_t pass(double firstDay) {
        statement->bind("CODIGO_EMPRESA", db::Value(kCompany));
        statement->bind("DATA_INICIAL", db::Value::date(firstDay));
        statement->bind("DATA_FINAL", db::Value::date(kLastDay));
        statement->execute();
        std::int64_t rows = 0;
        while (statement->next()) {
            for (int c = 0; c < statement->columnCount(); ++c)
                benchmark::DoNotOptimize(statement->value(c));
            ++rows;
        }
        return rows;
    }
};

struct RawSide {
    RawConnection connection{benchDatabase()};
    sqlite3_stmt* statement = connection.prepare(kRawList);
    double today = static_cast<std::int64_t>(db::Session::openAsOwner(benchDatabase())->sysdate());

    std::int64_t pass(double firstDay) {
        sqlite3_reset(statement);
        sqlite3_bind_int(statement, 1, kCompany);
        sqlite3_bind_double(statement, 2, firstDay);
        sqlite3_bind_double(statement, 3, kLastDay);
        sqlite3_bind_double(statement, 4, today);
        std::int64_t rows = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(statement); ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(statement, c));
            ++rows;
        }
        return rows;
    }
};

template <typename Side, typename... Args>
void Measure(benchmark::State& state, double firstDay, Args... args) {
    Side side(args...);
    for (auto _ : state)
        state.counters["rows"] = static_cast<double>(side.pass(firstDay));
}

// One side's passes over the year, counted by callgrind alone.
template <typename Side, typename... Args>
int Count(int passes, Args... args) {
    Side side(args...);
    return CountPasses(passes, [&] { return side.pass(kFirstDay); });
}

}  // namespace

int main(int argc, char** argv) {
    database::registerRoutines();
    if (const char* side = OptionValue(argc, argv, "--count=")) {
        const char* passes = OptionValue(argc, argv, "--passes=");
        const int n = passes ? std::atoi(passes) : 1;
        reuseDatabase = true;
        benchDatabase();
        if (std::strcmp(side, "raw") == 0)
            return Count<RawSide>(n);
        return Count<EngineSide>(n, std::strcmp(side, "texts") == 0);
    }
    for (int round = 1; round <= 3; ++round) {
        const std::string r = "/round:" + std::to_string(round);
        for (auto [period, first] :
             {std::pair{"30Days", kMonthStart}, std::pair{"Year", kFirstDay}}) {
            benchmark::RegisterBenchmark(("ListEngine/" + std::string(period) + r).c_str(),
                                         Measure<EngineSide, bool>, first, false)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("ListRaw/" + std::string(period) + r).c_str(),
                                         Measure<RawSide>, first)
                ->Unit(benchmark::kMillisecond);
        }
        benchmark::RegisterBenchmark(("ListEngineWithPendingTexts/30Days" + r).c_str(),
                                     Measure<EngineSide, bool>, kMonthStart, true)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
