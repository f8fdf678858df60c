// What the status window's search costs through the engine over its anchor, the same
// statement written directly in raw SQLite on the same file (its tables quoted, the format
// models as printf, TRUNC of a day number as a cast, the session's user and its companies
// written out), as ANA with every filter empty ("<Todas>", "Todas", any supplier, buyer,
// material and receipt) and the year 2026 as the period, over the 100,000 direct orders of five
// items each of direct_order_data.h. The engine's statement is the window's own, taken from its
// order list, with the three texts the list reads per row from stored routines (the payment
// condition, the pending issues, the approvers) made NULL, since raw SQLite has no counterpart
// of them; the anchor leaves them out alike. A third figure is the window's own search with
// them, from the click until the rows are in its dataset, against the engine's statement
// without them. Goal: the statement under twice the anchor.
#include <sqlite3.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

#include "data/query.h"
#include "engine_fetch.h"
#include "offscreen_widgets.h"
#include "order_status_window.h"
#include "raw_sqlite.h"

namespace {

using namespace direct_orders;

constexpr const char* kUser = StatusWindow::kUser;

// The statement with each call of the routines the list reads per row made NULL.
std::string WithoutRoutineTexts(std::string sql) {
    for (const char* routine :
         {"ZEVRA_MAT.F_CONDICAO_PAGAMENTO(", "ZEVRA_MAT.PKG_COTACAO_COMPRA.BUSCA_PENDENCIAS_OC(",
          "ZEVRA_MAT.USUARIOS_APROVA_ORDEM_COMPRA("}) {
        const std::size_t start = sql.find(routine);
        if (start == std::string::npos)
            throw std::runtime_error(std::string("the list no longer calls ") + routine);
        std::size_t end = start + std::strlen(routine);
        for (int depth = 1; depth > 0; ++end)
            depth += sql.at(end) == '(' ? 1 : sql.at(end) == ')' ? -1 : 0;
        sql.replace(start, end - start, "NULL");
    }
    return sql;
}

// Made at the first case and freed by main while the QApplication still exists.
std::unique_ptr<StatusWindow> shared;

StatusWindow& SharedWindow() {
    if (!shared)
        shared = std::make_unique<StatusWindow>();
    return *shared;
}

db::Value ValueOf(const data::Variant& value) {
    if (value.Type() == data::VarType::Date)
        return db::Value::date(value.ToDouble());
    if (value.IsString())
        return db::Value(value.ToString());
    return db::Value(value.ToDouble());
}

bench::Side EngineStatement() {
    return {[] {
        std::shared_ptr<db::Session> session =
            BenchModule::Login(benchDatabase(), kUser, kDemoPassword, kRolePassword, 1);
        std::shared_ptr<db::Statement> statement = session->prepare(
            WithoutRoutineTexts(SharedWindow().window->Q_OrdemCompra->SQL().Text()));
        return bench::Work{[session, statement] {
            for (const orderstatus::ParametroConsulta& p :
                 orderstatus::ParametrosOrdemCompra({.dataInicial = kFirstDay,
                 .dataFinal = kLastDay,
                 .situacao = orderstatus::Situacao::Todas}))
                statement->bind(p.nome, ValueOf(p.valor));
            bench::Note("rows", static_cast<double>(ExecuteAndReadAll(*statement)));
        }};
    }};
}

// ?1 DATA_INICIAL, ?2 DATA_FINAL, ?3 CODIGO_EMPRESA, ?4 CODIGO_FORNECEDOR, ?5 ANO_ORDEM_COMPRA,
// ?6 NUMERO_ORDEM_COMPRA, ?7 CODIGO_MATERIAL, ?8 USUARIO (the buyer), ?9 NOTA_ENTRADA,
// ?10 NUMERO_SOLICITACAO, ?11 APROVADO, ?12 TIPO, ?13 the session's user.
constexpr const char* kRawStatement = R"(
SELECT T.*,
       round(SUM(T.VALOR_DESCONTO) OVER (), 2) TOTAL_VALOR_DESCONTO,
       round(SUM(T.VALOR_ACRESCIMO) OVER (), 2) TOTAL_VALOR_ACRESCIMO,
       round(SUM(T.SUBTOTAL) OVER (), 2) TOTAL_GERAL_ITEM,
       round(SUM(T.VALOR_FRETE) OVER (), 2) TOTAL_GERAL_FRETE,
       round(SUM(T.VALOR_IPI) OVER (), 2) TOTAL_GERAL_IMPOSTO,
       SUM(T.VALOR_TOTAL_ORDEM) OVER () TOTAL_GERAL_OC,
       ?13 USUARIO,
       round(SUM(CASE WHEN T.SITUACAO = 'APROVADA' THEN T.VALOR_TOTAL_ORDEM ELSE 0 END)
             OVER (), 2) TOTAL_APROVADO,
       round(SUM(CASE WHEN T.SITUACAO = 'REPROVADA' THEN T.VALOR_TOTAL_ORDEM ELSE 0 END)
             OVER (), 2) TOTAL_REPROVADA,
       round(SUM(CASE WHEN T.SITUACAO = 'PENDENTE' THEN T.VALOR_TOTAL_ORDEM ELSE 0 END)
             OVER (), 2) TOTAL_PENDENTE
  FROM (
SELECT O.CODIGO_EMPRESA,
       '(' || printf('%3d', O.CODIGO_EMPRESA) || ') ' || E.RAZAO_SOCIAL EMPRESA,
       O.ANO_ORDEM_COMPRA || '/' || printf(' %09d', O.NUMERO_ORDEM_COMPRA) ORDEM_COMPRA,
       O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA,
       CASE WHEN ?11 = 1 THEN CAST(O.DATA_APROVADO AS INTEGER) ELSE O.DATA_EMISSAO END DATA_EMISSAO,
       round(O.VALOR_TOTAL, 2) TOTAL_OC,
       F.CODIGO_FORNECEDOR || ' - ' || F.RAZAO_SOCIAL RAZAO_SOCIAL, F.CIDADE, F.FONE,
       ' ' CONDICAO_PAGAMENTO,
       CASE O.APROVADO WHEN 'S' THEN 'APROVADA' WHEN 'N' THEN 'REPROVADA' ELSE 'PENDENTE' END
           SITUACAO,
       NULL SITUACAO_DESCRICAO,
       CASE WHEN O.ENVIADA = 1 THEN 'SIM' ELSE 'NÃO' END ENVIADA,
       O.CODIGO_FORNECEDOR,
       ifnull(O.ANO_PROCESSO, '') || '/'
           || CASE WHEN O.NUMERO_PROCESSO IS NULL THEN '' ELSE printf(' %09d', O.NUMERO_PROCESSO) END
           PROCESSO,
       O.PREVISAO_ENTREGA, O.ANO_PROCESSO, O.NUMERO_PROCESSO, O.USUARIO_CRIACAO,
       I.SUBTOTAL, O.FRETE VALOR_FRETE, I.TOTAL_ITEM_IMPOSTO, O.DESCONTO, O.ACRESCIMOS,
       O.IPI VALOR_IPI, O.VALOR_DESCONTOS VALOR_DESCONTO, O.VALOR_ACRESCIMOS VALOR_ACRESCIMO,
       I.TOTAL_ST, O.ID_CONDICAO_PAGAMENTO_COMPRA, C.DESCRICAO DESC_CONDICAO_PAGAMENTO_COMPRA,
       NULL NOMES,
       round(I.SUBTOTAL + O.IPI + I.TOTAL_ST + O.FRETE - O.VALOR_DESCONTOS
             + O.VALOR_ACRESCIMOS, 2) VALOR_TOTAL_ORDEM
  FROM (
SELECT O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA,
       SUM(round(I.VALOR_TOTAL, 2)) SUBTOTAL,
       SUM(round(I.VALOR_TOTAL, 2)
           + round(I.QUANTIDADE * I.VALOR_UNITARIO * I.PERCENTUAL_IPI / 100, 2)
           + ifnull(I.VALOR_ICMS_ST, 0)) TOTAL_ITEM_IMPOSTO,
       SUM(ifnull(I.VALOR_ICMS_ST, 0)) TOTAL_ST
  FROM "ZEVRA_MAT.ORDEM_COMPRA" O
  JOIN "ZEVRA_MAT.ITEM_COMPRA" I
    ON I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA
 WHERE EXISTS (SELECT 1 FROM "ZEVRA_MAT.PARAMETRO_MATERIAIS" P
               WHERE P.CODIGO_EMPRESA = O.CODIGO_EMPRESA)
   AND O.CODIGO_EMPRESA IN (SELECT U.CODIGO_EMPRESA FROM "ZEVRA.USUARIO_EMPRESA" U
                             WHERE U.USUARIO = ?13)
   AND (?3 = 0 OR O.CODIGO_EMPRESA = ?3)
   AND (?4 = 0 OR O.CODIGO_FORNECEDOR = ?4)
   AND (?6 = 0 OR O.NUMERO_ORDEM_COMPRA = ?6)
   AND (ifnull(?5, 0) = 0 OR O.ANO_ORDEM_COMPRA = ?5)
   AND (?12 = 3 OR (?12 = 0 AND O.APROVADO = 'S') OR (?12 = 1 AND O.APROVADO IS NULL)
        OR (?12 = 2 AND O.APROVADO = 'N'))
   AND (?8 = 'TODOS' OR O.USUARIO_CRIACAO = ?8 OR O.USUARIO_CRIACAO IS NULL)
   AND (?6 <> 0
        OR CAST(CASE WHEN ?11 = 1 THEN O.DATA_APROVADO ELSE O.DATA_EMISSAO END AS INTEGER)
           BETWEEN ?1 AND ?2)
   AND (?7 = 0
        OR EXISTS (SELECT 1 FROM "ZEVRA_MAT.ITEM_COMPRA" M
                    WHERE M.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA
                      AND M.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA
                      AND M.CODIGO_MATERIAL = ?7))
   AND (?9 = 0
        OR EXISTS (SELECT 1 FROM "ZEVRA_MAT.ORDEM_COMPRA_ENTREGUE" D
                     JOIN "ZEVRA_MAT.NOTA_ENTRADA" N
                       ON N.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA
                    WHERE D.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA
                      AND D.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA
                      AND N.NUMERO_NOTA = ?9
                      AND N.DATA_ENTRADA BETWEEN ?1 AND ?2
                      AND (?3 = 0 OR N.CODIGO_EMPRESA = ?3)
                      AND (?4 = 0 OR N.CODIGO_FORNECEDOR = ?4)))
   AND (?10 = 0
        OR EXISTS (SELECT 1 FROM "ZEVRA_MAT.SOLICITACAO_COMPRA" S
                     JOIN "ZEVRA_MAT.PROCESSO_COMPRA" P
                       ON P.ANO_PROCESSO = S.ANO_PROCESSO AND P.NUMERO_PROCESSO = S.NUMERO_PROCESSO
                    WHERE S.ID_ITEM_COMPRA = I.ID_ITEM_COMPRA
                      AND S.APROVADO = 'S'
                      AND S.CODIGO_EMPRESA = O.CODIGO_EMPRESA
                      AND S.ANO_PROCESSO = O.ANO_PROCESSO
                      AND S.NUMERO_PROCESSO = O.NUMERO_PROCESSO
                      AND S.NUMERO_SOLICITACAO IN
                          (SELECT NUMERO FROM "ZEVRA.CLAUSULA_IN" WHERE CHAVE = 1)))
 GROUP BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA) I
  JOIN "ZEVRA_MAT.ORDEM_COMPRA" O
    ON O.ANO_ORDEM_COMPRA = I.ANO_ORDEM_COMPRA AND O.NUMERO_ORDEM_COMPRA = I.NUMERO_ORDEM_COMPRA
  JOIN "ZEVRA_MAT.FORNECEDOR" F ON F.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR
  JOIN "ZEVRA_FIS.EMPRESA" E ON E.CODIGO_EMPRESA = O.CODIGO_EMPRESA
  LEFT JOIN "ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA" C
    ON C.ID_CONDICAO_PAGAMENTO_COMPRA = O.ID_CONDICAO_PAGAMENTO_COMPRA) T
 ORDER BY T.CODIGO_EMPRESA, T.ANO_ORDEM_COMPRA, T.NUMERO_ORDEM_COMPRA)";

bench::Side RawStatement() {
    return {[] {
        auto connection = std::make_shared<RawConnection>(benchDatabase());
        // The IN-list is a temporary table of each session's own, as the engine keeps it.
        connection->exec("CREATE TEMP TABLE \"ZEVRA.CLAUSULA_IN\" (CHAVE, NUMERO, DATA, CARACTER)");
        sqlite3_stmt* statement = connection->prepare(kRawStatement);
        return bench::Work{[connection, statement] {
            sqlite3_reset(statement);
            sqlite3_bind_double(statement, 1, kFirstDay);
            sqlite3_bind_double(statement, 2, kLastDay);
            for (int index : {3, 4, 5, 6, 7, 9, 10, 11})
                sqlite3_bind_int(statement, index, 0);
            sqlite3_bind_text(statement, 8, "TODOS", -1, SQLITE_STATIC);
            sqlite3_bind_int(statement, 12, 3);
            sqlite3_bind_text(statement, 13, kUser, -1, SQLITE_STATIC);
            std::int64_t rows = 0;
            for (; sqlite3_step(statement) == SQLITE_ROW; ++rows)
                ReadTyped(statement);
            bench::Note("rows", static_cast<double>(rows));
        }};
    }};
}

bench::Side WindowSearch() {
    return {[] {
        SharedWindow();
        return bench::Work{[] { bench::Note("rows", SharedWindow().Search()); }};
    }};
}

std::vector<bench::Pair> Pairs() {
    return {{"the status search's statement over the year, without its three texts", RawStatement(),
             EngineStatement(), 1, 2},
            {"the status window's search over the year, with its texts", EngineStatement(),
             WindowSearch(), 1}};
}

}  // namespace

int main(int argc, char** argv) {
    database::registerRoutines();
    return RunOffscreen(argc, argv, Pairs, [] { shared.reset(); });
}
