// What the purchasing lists cost through the engine over raw SQLite on the same file: the
// quotation list (10,000 processes of company 1, each with three participants and their items,
// a third with a purchase order) with and without the order texts it computes per row
// (ZEVRA_MAT.PKG_COTACAO_COMPRA.CONCATENA_*), and the open-requests view over 100,000
// requests. The list is written once, in Oracle SQL; the raw statement is that text with the
// table names quoted, the binds numbered and TRUNC(SYSDATE) and TO_CHAR(date, 'MM') spelt in
// SQLite ("TO_CHAR(P.DATA_ABERTURA, 'MM')" reads strftime('%m', P.DATA_ABERTURA + 2415018.5),
// the engine keeping a date as days since 30/12/1899). The processes name their user by
// account number through ZEVRA.V_USUARIO_ROLE.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <random>
#include <regex>
#include <string>

#include "bench_support.h"
#include "database/database.h"
#include "db/session.h"
#include "purchasing_data.h"

namespace {

// Every process of the list, as the window's query reads it before its situation filter. What
// the situation, the participant counts and the contract counts need of the orders and the
// quotation rows is summed once per process, over the processes of the company and period
// only, so that no figure is a subquery run again for each row.
constexpr const char* kProcessRows = R"(
SELECT P.ANO_PROCESSO, P.NUMERO_PROCESSO, P.DATA_ABERTURA, P.DATA_ENCERRAMENTO, P.DESCRICAO,
       P.SITUACAO, P.CODIGO_USUARIO, P.CODIGO_EMPRESA, P.SEQUENCIAL_LOCAL_ENTREGA, P.POS_FOR1,
       P.POS_FOR2, P.POS_FOR3, P.POS_FOR4, P.POS_FOR5, P.REDESPACHO,
       P.ANO_PROCESSO || '-' || P.NUMERO_PROCESSO DOCUMENTO,
       TO_CHAR(P.DATA_ABERTURA, 'MM') MES_ABERTURA, TO_CHAR(P.DATA_ABERTURA, 'YYYY') ANO_ABERTURA,
       C.ID_COTACAO_COMPRA, P.ANO_PROCESSO || '/' || P.NUMERO_PROCESSO PROCESSO_COMPRA,
       L.DESCRICAO_LOCAL, U.USUARIO NOME_USUARIO,
       CASE WHEN OC.BAIXADAS_SEM_RECEBER > 0 THEN 9
            WHEN OC.ORDENS > 0 AND OC.ABERTAS_A_RECEBER = 0 THEN 8
            WHEN OC.RECEBIDAS_EM_PARTE > 0 THEN 7
            WHEN OC.ATRASADAS > 0 THEN 6
            WHEN OC.A_RECEBER > 0 THEN 5
            WHEN OC.ORDENS > 0 AND OC.NAO_REPROVADAS = 0 THEN 4
            WHEN OC.APROVADAS_A_ENVIAR > 0 THEN 3
            WHEN P.SITUACAO = 'E' AND OC.SEM_APROVACAO > 0 THEN 2
            WHEN OC.ORDENS IS NULL OR P.SITUACAO <> 'E' THEN 1
       END CODIGO_SITUACAO_COMPRA,
       COALESCE(H.ALTERACOES, 0) EXISTE_HISTORICO,
       COALESCE(Q.QTDE_ENCERRADA, 0) QTDE_ENCERRADA, COALESCE(Q.QTDE_TOTAL, 0) QTDE_TOTAL,
       COALESCE(Q.QTDE_ENCERRADA, 0) || '/' || COALESCE(Q.QTDE_TOTAL, 0) QTDE_GRID,
       CASE WHEN COALESCE(Q.QTDE_ENCERRADA, 0) = 0 THEN 'vermelho'
            WHEN Q.QTDE_ENCERRADA = Q.QTDE_TOTAL THEN 'verde' ELSE 'amarelo' END SITUACAO_COR_GRID,
       COALESCE(Q.TEM_CONTRATO, 0) TEM_CONTRATO, COALESCE(Q.QTDE_ITENS_COTACAO, 0) QTDE_ITENS_COTACAO,
       PM.APROVAR_OC_ALCADA
  FROM ZEVRA_MAT.PROCESSO_COMPRA P
  JOIN ZEVRA_MAT.COTACAO_COMPRA C
    ON C.ANO_PROCESSO = P.ANO_PROCESSO AND C.NUMERO_PROCESSO = P.NUMERO_PROCESSO
  JOIN ZEVRA_MAT.LOCAL_ENTREGA L ON L.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA
  JOIN ZEVRA.V_USUARIO_ROLE U ON U.CODIGO_USUARIO = P.CODIGO_USUARIO
  JOIN ZEVRA_MAT.PARAMETRO_MATERIAIS PM ON PM.CODIGO_EMPRESA = P.CODIGO_EMPRESA
  LEFT JOIN (SELECT O.ANO_PROCESSO, O.NUMERO_PROCESSO, COUNT(*) ORDENS,
                    SUM(CASE WHEN O.DATA_BAIXA IS NOT NULL AND I.NAO_RECEBIDOS > 0 THEN 1 ELSE 0 END)
                        BAIXADAS_SEM_RECEBER,
                    SUM(CASE WHEN O.DATA_BAIXA IS NULL AND I.DIVERGENTES > 0 THEN 1 ELSE 0 END)
                        ABERTAS_A_RECEBER,
                    SUM(CASE WHEN O.DATA_BAIXA IS NULL AND I.FALTANTES > 0 AND E.ENTREGAS > 0
                             THEN 1 ELSE 0 END) RECEBIDAS_EM_PARTE,
                    SUM(CASE WHEN O.ENVIADA = 1 AND E.ENTREGAS IS NULL
                              AND O.PREVISAO_ENTREGA < TRUNC(SYSDATE) THEN 1 ELSE 0 END) ATRASADAS,
                    SUM(CASE WHEN O.ENVIADA = 1 AND E.ENTREGAS IS NULL
                              AND O.PREVISAO_ENTREGA >= TRUNC(SYSDATE) THEN 1 ELSE 0 END) A_RECEBER,
                    SUM(CASE WHEN O.APROVADO = 'N' THEN 0 ELSE 1 END) NAO_REPROVADAS,
                    SUM(CASE WHEN O.APROVADO = 'S' AND O.ENVIADA = 0 THEN 1 ELSE 0 END)
                        APROVADAS_A_ENVIAR,
                    SUM(CASE WHEN O.APROVADO IS NULL THEN 1 ELSE 0 END) SEM_APROVACAO
               FROM ZEVRA_MAT.PROCESSO_COMPRA PO
               JOIN ZEVRA_MAT.ORDEM_COMPRA O
                 ON O.ANO_PROCESSO = PO.ANO_PROCESSO AND O.NUMERO_PROCESSO = PO.NUMERO_PROCESSO
               LEFT JOIN (SELECT ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA,
                                 SUM(CASE WHEN QUANTIDADE_RECEBIDA = 0 THEN 1 ELSE 0 END) NAO_RECEBIDOS,
                                 SUM(CASE WHEN QUANTIDADE_RECEBIDA <> QUANTIDADE THEN 1 ELSE 0 END)
                                     DIVERGENTES,
                                 SUM(CASE WHEN QUANTIDADE_RECEBIDA < QUANTIDADE THEN 1 ELSE 0 END)
                                     FALTANTES
                            FROM ZEVRA_MAT.ITEM_COMPRA
                           GROUP BY ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA) I
                 ON I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA
                AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA
               LEFT JOIN (SELECT ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, COUNT(*) ENTREGAS
                            FROM ZEVRA_MAT.ORDEM_COMPRA_ENTREGUE
                           GROUP BY ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA) E
                 ON E.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA
                AND E.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA
              WHERE PO.CODIGO_EMPRESA = :CODIGO_EMPRESA
                AND PO.DATA_ABERTURA BETWEEN :DATA_INICIAL AND :DATA_FINAL
              GROUP BY O.ANO_PROCESSO, O.NUMERO_PROCESSO) OC
    ON OC.ANO_PROCESSO = P.ANO_PROCESSO AND OC.NUMERO_PROCESSO = P.NUMERO_PROCESSO
  LEFT JOIN (SELECT CF.ID_COTACAO_COMPRA, COUNT(DISTINCT CF.ID_COTACAO_COMPRA_FORNECEDOR) QTDE_TOTAL,
                    COUNT(DISTINCT CASE WHEN CF.ENCERRADA = 1 THEN CF.ID_COTACAO_COMPRA_FORNECEDOR END)
                        QTDE_ENCERRADA,
                    COUNT(M.CODIGO_MATERIAL) QTDE_ITENS_COTACAO, COUNT(CT.ID_CONTRATO_FORNECEDOR) TEM_CONTRATO
               FROM ZEVRA_MAT.PROCESSO_COMPRA PQ
               JOIN ZEVRA_MAT.COTACAO_COMPRA CQ
                 ON CQ.ANO_PROCESSO = PQ.ANO_PROCESSO AND CQ.NUMERO_PROCESSO = PQ.NUMERO_PROCESSO
               JOIN ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF ON CF.ID_COTACAO_COMPRA = CQ.ID_COTACAO_COMPRA
               LEFT JOIN ZEVRA_MAT.COTACAO_COMPRA_MATERIAL M
                 ON M.ID_COTACAO_COMPRA_FORNECEDOR = CF.ID_COTACAO_COMPRA_FORNECEDOR
               LEFT JOIN ZEVRA_MAT.CONTRATO_FORNECEDOR_ITEM CI
                 ON CI.ID_CONTRATO_FORNECEDOR_ITEM = M.ID_CONTRATO_FORNECEDOR_ITEM
               LEFT JOIN ZEVRA_MAT.CONTRATO_FORNECEDOR CT
                 ON CT.ID_CONTRATO_FORNECEDOR = CI.ID_CONTRATO_FORNECEDOR AND CT.SITUACAO = 'A'
                AND CT.DATA_BAIXA IS NULL AND CT.DATA_VALIDADE >= TRUNC(SYSDATE)
                AND CT.CODIGO_EMPRESA = PQ.CODIGO_EMPRESA
              WHERE PQ.CODIGO_EMPRESA = :CODIGO_EMPRESA
                AND PQ.DATA_ABERTURA BETWEEN :DATA_INICIAL AND :DATA_FINAL
              GROUP BY CF.ID_COTACAO_COMPRA) Q
    ON Q.ID_COTACAO_COMPRA = C.ID_COTACAO_COMPRA
  LEFT JOIN (SELECT ID_COTACAO_COMPRA, COUNT(*) ALTERACOES
               FROM ZEVRA_MAT.HIST_ALT_COTACAO_COMPRA GROUP BY ID_COTACAO_COMPRA) H
    ON H.ID_COTACAO_COMPRA = C.ID_COTACAO_COMPRA
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND P.DATA_ABERTURA BETWEEN :DATA_INICIAL AND :DATA_FINAL)";

// The order texts the list computes per row: three calls of the two functions.
constexpr const char* kOrderTexts = R"(,
       SUBSTR(ZEVRA_MAT.PKG_COTACAO_COMPRA.CONCATENA_ORDEM_COMPRA(L.ANO_PROCESSO,
              L.NUMERO_PROCESSO), 1, 100) ORDEM_COMPRA,
       ZEVRA_MAT.PKG_COTACAO_COMPRA.CONCATENA_PENDENCIAS_OC(L.ANO_PROCESSO,
              L.NUMERO_PROCESSO) ORDEM_COMPRA_DESCRICAO,
       REPLACE(ZEVRA_MAT.PKG_COTACAO_COMPRA.CONCATENA_PENDENCIAS_OC(L.ANO_PROCESSO,
              L.NUMERO_PROCESSO), '; ', CHR(13)) ORDEM_COMPRA_ENTER)";

// The list: the processes in the ticked situations (the IN-list of key 99), newest first.
std::string processList(bool withOrderTexts) {
    return std::string(
               "SELECT L.*,\n"
               "       CASE L.CODIGO_SITUACAO_COMPRA WHEN 1 THEN 'Pendente'\n"
               "         WHEN 2 THEN 'Liberado Aprovação' WHEN 3 THEN 'Aprovado'\n"
               "         WHEN 4 THEN 'Reprovado' WHEN 5 THEN 'Aguardando Recebimento'\n"
               "         WHEN 6 THEN 'Recebimento em Atraso' WHEN 7 THEN 'Recebimento Parcial'\n"
               "         WHEN 8 THEN 'Recebimento Integral' ELSE 'Baixadas' END SITUACAO_COMPRA,\n"
               "       CASE WHEN L.QTDE_ITENS_COTACAO - L.TEM_CONTRATO > 0 THEN 0 ELSE 1 END "
               "CONTRATO") +
           (withOrderTexts ? kOrderTexts : "") + "\n  FROM (" + kProcessRows +
           ") L\n WHERE L.CODIGO_SITUACAO_COMPRA IN "
           "(SELECT NUMERO FROM ZEVRA.CLAUSULA_IN WHERE CHAVE = 99)\n"
           " ORDER BY L.ID_COTACAO_COMPRA DESC";
}

// The Oracle text as raw SQLite reads it on the engine's file (the file comment).
std::string inRawSqlite(std::string sql) {
    sql = std::regex_replace(sql, std::regex(R"(\b(ZEVRA\w*|SYS)\.(\w+))"), "\"$1.$2\"");
    sql = std::regex_replace(sql, std::regex(R"(TO_CHAR\(([\w.]+), 'MM'\))"),
                             "strftime('%m', $1 + 2415018.5)");
    sql = std::regex_replace(sql, std::regex(R"(TO_CHAR\(([\w.]+), 'YYYY'\))"),
                             "strftime('%Y', $1 + 2415018.5)");
    sql = std::regex_replace(sql, std::regex(R"(TRUNC\(SYSDATE\))"), "?4");
    sql = std::regex_replace(sql, std::regex(":CODIGO_EMPRESA"), "?1");
    sql = std::regex_replace(sql, std::regex(":DATA_INICIAL"), "?2");
    return std::regex_replace(sql, std::regex(":DATA_FINAL"), "?3");
}

// The situations of every process ticked, as the window's IN-list writes them.
void tickEverySituation(db::Session& s) {
    for (int code = 1; code <= 9; ++code)
        s.execute("INSERT INTO ZEVRA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (99, :1)", {code});
}

std::int64_t readAll(db::Statement& st) {
    st.execute();
    std::int64_t rows = 0;
    while (st.next()) {
        for (int c = 0; c < st.columnCount(); ++c)
            benchmark::DoNotOptimize(st.value(c));
        ++rows;
    }
    return rows;
}

void engineList(benchmark::State& state, bool withOrderTexts) {
    auto s = db::Session::openAsOwner(purchasingDatabase().path);
    tickEverySituation(*s);
    auto st = s->prepare(processList(withOrderTexts));
    for (auto _ : state) {
        st->bind("CODIGO_EMPRESA", db::Value(kCompany));
        st->bind("DATA_INICIAL", db::Value::date(kFirstDay));
        st->bind("DATA_FINAL", db::Value::date(kLastDay));
        state.counters["rows"] = static_cast<double>(readAll(*st));
    }
}

void ProcessListEngine(benchmark::State& state) {
    engineList(state, true);
}

void ProcessListEngineWithoutOrderTexts(benchmark::State& state) {
    engineList(state, false);
}

// Reads every row of a raw statement; the binds are set by the caller.
std::int64_t readAllRaw(sqlite3_stmt* st) {
    std::int64_t rows = 0;
    sqlite3_reset(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            benchmark::DoNotOptimize(sqlite3_column_text(st, c));
        ++rows;
    }
    return rows;
}

sqlite3_stmt* prepareRaw(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    return st;
}

void ProcessListRaw(benchmark::State& state) {
    sqlite3* db = nullptr;
    sqlite3_open(purchasingDatabase().path.c_str(), &db);
    sqlite3_exec(db,
                 "CREATE TEMP TABLE \"ZEVRA.CLAUSULA_IN\" (CHAVE NUMERIC, NUMERO NUMERIC); "
                 "INSERT INTO \"ZEVRA.CLAUSULA_IN\" VALUES (99, 1), (99, 2), (99, 3), (99, 4), "
                 "(99, 5), (99, 6), (99, 7), (99, 8), (99, 9)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* st = prepareRaw(db, inRawSqlite(processList(false)));
    sqlite3_bind_int(st, 1, kCompany);
    sqlite3_bind_double(st, 2, kFirstDay);
    sqlite3_bind_double(st, 3, kLastDay);
    sqlite3_bind_double(st, 4, db::Session::openAsOwner(purchasingDatabase().path)->sysdate());
    for (auto _ : state)
        state.counters["rows"] = static_cast<double>(readAllRaw(st));
    sqlite3_finalize(st);
    sqlite3_close(db);
}

constexpr const char* kOpenRequests = "SELECT * FROM ZEVRA_MAT.V_SOLICITACAO_COMPRA_ABERTO";

void OpenRequestsEngine(benchmark::State& state) {
    auto s = db::Session::openAsOwner(purchasingDatabase().path);
    auto st = s->prepare(kOpenRequests);
    for (auto _ : state)
        state.counters["rows"] = static_cast<double>(readAll(*st));
}

void OpenRequestsRaw(benchmark::State& state) {
    sqlite3* db = nullptr;
    sqlite3_open(purchasingDatabase().path.c_str(), &db);
    sqlite3_stmt* st = prepareRaw(db, inRawSqlite(kOpenRequests));
    for (auto _ : state)
        state.counters["rows"] = static_cast<double>(readAllRaw(st));
    sqlite3_finalize(st);
    sqlite3_close(db);
}

BENCHMARK(ProcessListEngine)->Unit(benchmark::kMillisecond);
BENCHMARK(ProcessListEngineWithoutOrderTexts)->Unit(benchmark::kMillisecond);
BENCHMARK(ProcessListRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenRequestsEngine)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenRequestsRaw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
