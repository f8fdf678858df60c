// What the direct order list's reading of ZEVRA_MAT.V_ORDEM_COMPRA_DIRETA costs through the
// engine, both filtered as the list filters them: the company, the issue dates of a period and
// the company's parameter row, newest order first. Anchor: the same join written directly in
// raw SQLite on the same file (its tables quoted, the situation's CASE written out in the
// select list, TRUNC(SYSDATE) a bound day), each value read by its type, on the 100,000
// direct orders of direct_order_data.h. Periods: the list's 30 days and the whole year. Goal:
// under twice the anchor. A third pair adds the pending-issues text (BUSCA_PENDENCIAS_OC) per
// row, as the list reads it; its anchor is the list without it.
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "db/session.h"
#include "direct_order_data.h"
#include "engine_fetch.h"
#include "paired.h"
#include "raw_sqlite.h"

namespace {

using namespace direct_orders;

// The data builder gives company 1 the orders with an even n, so half of the 100,000 generated
// orders, 50,000, belong to it.
constexpr int kCompany = 1;
// BETWEEN takes both ends, so this period runs from day 46357 to day 46387. The builder issues
// order n on kFirstDay + n % 365, so the rows it adds here are those whose remainder is 334 to
// 364.
constexpr double kMonthStart = kLastDay - 30;  // the list's last 30 days

// The %s marks the end of the select list, where engineList puts the optional column; the text
// never goes through printf. Generated orders all have key year 2024, so among them the descending
// number decides the order.
constexpr const char* kEngineList = R"(
SELECT 0 SELECIONADO, V.*, V.CODIGO_EMPRESA || ' - ' || V.RAZAO_SOCIAL_EMPRESA DESCRICAO_EMPRESA,
       '(' || V.CIFRA || ') ' || V.DESCRICAO_MOEDA DESCRICAO_MOEDA_CIFRA%s
  FROM ZEVRA_MAT.V_ORDEM_COMPRA_DIRETA V
 WHERE EXISTS (SELECT 1 FROM ZEVRA_MAT.PARAMETRO_MATERIAIS P WHERE P.CODIGO_EMPRESA = V.CODIGO_EMPRESA)
   AND V.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND V.DATA_EMISSAO BETWEEN :DATA_INICIAL AND :DATA_FINAL
 ORDER BY V.ANO_ORDEM_COMPRA DESC, V.NUMERO_ORDEM_COMPRA DESC)";

// Begins with a comma because it is spliced straight after the last column of kEngineList. The
// function is called with the key of the row being read, and REPLACE then strips every ' - ' from
// its text.
constexpr const char* kPendingText = R"(,
       REPLACE(ZEVRA_MAT.PKG_COTACAO_COMPRA.BUSCA_PENDENCIAS_OC(V.ANO_ORDEM_COMPRA,
               V.NUMERO_ORDEM_COMPRA), ' - ', '') SITUACAO_COMPRA_DESCRICAO)";

// The dot is part of each table's name in the file, hence one pair of quotes around the whole
// name. The first CASE branch that matches wins, so a write-off hides a delivery, and a delivery
// hides the approval state. For n % 9 = 6, item 1 has received 0 of 10 and is approved, which
// gives 'Recebimento Parcial'; for 7 every item has received 10 of 10, which gives 'Recebimento
// Integral'. ?1 is the company, ?2 and ?3 the period, ?4 today.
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

// Builds the list's text with or without the pending-issues column; the rest of the query is the
// same in both, so comparing the two isolates that column's cost.
std::string engineList(bool withPendingText) {
    std::string sql = kEngineList;
    // The 2 is the length of the marker. An empty replacement just removes it; were the marker
    // gone from kEngineList, find would return npos and replace would throw std::out_of_range.
    sql.replace(sql.find("%s"), 2, withPendingText ? kPendingText : "");
    return sql;
}

// The outer lambda prepares the side and the inner one is the work that gets repeated. The first
// call to benchDatabase() in the process builds the database, so that happens in the preparation
// too.
bench::Side Engine(double firstDay, bool withPendingText) {
    return {[=] {
        std::shared_ptr<db::Session> session = db::Session::openAsOwner(benchDatabase());
        // Prepared once here and reused by every run, so the work covers binding, executing and
        // reading, without this prepare call.
        std::shared_ptr<db::Statement> statement = session->prepare(engineList(withPendingText));
        // The session is captured although the body does not name it: the statement was prepared
        // on it, and this keeps it open after the outer lambda returns.
        return bench::Work{[session, statement, firstDay] {
            statement->bind("CODIGO_EMPRESA", db::Value(kCompany));
            statement->bind("DATA_INICIAL", db::Value::date(firstDay));
            statement->bind("DATA_FINAL", db::Value::date(kLastDay));
            // Both sides note their row count under the same label, so the counts can be compared
            // as well as the times.
            bench::Note("rows", static_cast<double>(ExecuteAndReadAll(*statement)));
        }};
    }};
}

// The anchor has the same shape as Engine: connection, statement and today's date are made ready
// first, and the work only binds and reads.
bench::Side Raw(double firstDay) {
    return {[=] {
        auto connection = std::make_shared<RawConnection>(benchDatabase());
        sqlite3_stmt* statement = connection->prepare(kRawList);
        // The day comes from the engine's own clock, and the cast drops the time of day, as TRUNC
        // does: 46200.75 becomes 46200. It is read once, so every run of this side compares
        // delivery dates with the same day.
        const double today =
            static_cast<std::int64_t>(db::Session::openAsOwner(benchDatabase())->sysdate());
        // The statement is a bare handle, usable only while its connection is open, so the
        // connection is captured with it.
        return bench::Work{[connection, statement, firstDay, today] {
            // SQLite refuses to bind to a statement that has been stepped and not reset, so the
            // reset comes before the binds. On the first run it has no effect.
            sqlite3_reset(statement);
            sqlite3_bind_int(statement, 1, kCompany);
            sqlite3_bind_double(statement, 2, firstDay);
            sqlite3_bind_double(statement, 3, kLastDay);
            sqlite3_bind_double(statement, 4, today);
            std::int64_t rows = 0;
            // Each row has to be read before the next step, which replaces the current row's
            // values.
            for (; sqlite3_step(statement) == SQLITE_ROW; ++rows)
                ReadTyped(statement);
            bench::Note("rows", static_cast<double>(rows));
        }};
    }};
}

}  // namespace

int main(int argc, char** argv) {
    // Done before bench::Run, ahead of any session a side opens or query it prepares.
    database::registerRoutines();
    // Each pair names its anchor first, then the side measured against it. The count is 1 because
    // one operation is a whole reading of the list, whatever its number of rows. The third pair
    // has the engine on both sides and sets no goal.
    return bench::Run(
        argc, argv,
        {{"direct order list over its 30 days", Raw(kMonthStart), Engine(kMonthStart, false), 1, 2},
         {"direct order list over the year", Raw(kFirstDay), Engine(kFirstDay, false), 1, 2},
         {"direct order list over its 30 days with the pending text per row",
          Engine(kMonthStart, false), Engine(kMonthStart, true), 1}});
}
