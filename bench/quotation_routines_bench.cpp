// What the purchasing flow's stored routines cost over the same row work written as plain
// statements in raw SQLite on the same file: a process of 30 participants and 500 materials
// (one request each, in KG, no contract), its quotation rows made as the request picker makes
// them (GERA_COTACAO_MATERIAL 'M' once per material, in one transaction), and the winners
// determined and the purchase closed into orders (APURAR_VENCEDOR and GERAR_ORDEM_COMPRA:
// 500 winning rows spread over the 30 suppliers, three instalments each). The raw side runs
// the statements the routines run, in SQLite's dialect, with the conversions, the quotation
// unit and the holiday look-ups of the due dates as plain look-ups: that is the anchor, on the
// same file through a connection opened as the engine opens its own (raw_sqlite.h). Goal:
// under twice raw.
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "database/database.h"
#include "db/session.h"
#include "paired.h"
#include "quotation_process.h"
#include "raw_sqlite.h"

namespace {

// Together with kMaterials this fixes the size of a run: one quotation row per participant and
// material, so 30 x 500 = 15,000 rows.
constexpr int kParticipants = 30;
constexpr int kMaterials = 500;
// The loops below compute a material's code as kFirstMaterial + m, so the codes must run without
// gaps, from 50001 to 50500.
constexpr int kFirstMaterial = 50001;
constexpr int kFirstSupplier = 50001;
constexpr int kCondition = 4;  // the demo's "30/60/90 dias"

using Flow = QuotationProcess;

// The demo database with the benchmark's materials, suppliers and process, its requests
// bound and its participants closed; no quotation row yet.
const Flow& benchFlow() {
    // A function-local static, so the file is built on the first call and later calls get the same
    // object. The lambdas below hold references to it, which stay valid because it lives until the
    // program ends.
    static const Flow flow = makeQuotationProcess(
        "quotation-routines.db", kParticipants, kMaterials, kFirstMaterial, kFirstSupplier,
        [](db::Session& s, const Flow& f, int k, int supplier) {
            // k goes into ORDEM, the last tie-breaker when winners are picked. The delivery term
            // cycles through 5 to 11 days: k = 1 gives 5, k = 7 gives 11 and k = 8 gives 5 again.
            s.execute(
                "INSERT INTO ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR (ID_COTACAO_COMPRA_FORNECEDOR, "
                "ID_COTACAO_COMPRA, CODIGO_FORNECEDOR, ORDEM, ENCERRADA, "
                "ID_CONDICAO_PAGAMENTO_COMPRA, PRAZO_ENTREGA) "
                "VALUES (ZEVRA_MAT.SQ_COTACAO_COMPRA_FORNECEDOR.NEXTVAL, :1, :2, :3, 1, :4, :5)",
                {f.quotation, supplier, k, kCondition, 5 + (k - 1) % 7});
        });
    return flow;
}

// The quotation's rows, as both sides start from them.
std::string quotationRows() {
    // The dotted names are quoted because each is a single table name in the file; unquoted,
    // SQLite would take ZEVRA_MAT for an attached database. The subquery limits the delete to this
    // quotation's participants, so rows of other quotations stay.
    return "DELETE FROM \"ZEVRA_MAT.COTACAO_COMPRA_MATERIAL\" WHERE ID_COTACAO_COMPRA_FORNECEDOR "
           "IN (SELECT ID_COTACAO_COMPRA_FORNECEDOR FROM \"ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR\" "
           "WHERE ID_COTACAO_COMPRA = " +
           std::to_string(benchFlow().quotation) + ")";
}

// Returns a setup lambda, so nothing is opened until the harness calls it. The setup opens the
// session, prepares the block once and hands back the body together with the step that empties the
// quotation again.
bench::Side GeraCotacaoMaterialEngine() {
    return {[] {
        const Flow& f = benchFlow();
        std::shared_ptr<db::Session> s = db::Session::openAsOwner(f.path);
        // The clean-up goes through a raw connection of its own. SQLite allows one writer at a
        // time, so it has to run while the session has no transaction open, which the commit at
        // the end of the body ensures.
        auto cleaner = std::make_shared<RawConnection>(f.path);
        std::shared_ptr<db::Statement> generate = s->prepare(
            "BEGIN ZEVRA_MAT.PKG_COTACAO_COMPRA_MATERIAL.GERA_COTACAO_MATERIAL(:1, 'M', :2); "
            "END;");
        auto clean = [cleaner] { cleaner->exec(quotationRows().c_str()); };
        // Starts the first run from no rows, since rows left from before would change the work
        // done.
        clean();
        // The session is captured beside the statement so that both live as long as the body does.
        return bench::Work{[s, generate, &f] {
                               s->startTransaction();
                               for (int m = 0; m < kMaterials; ++m) {
                                   // Positions here count from 0, so 0 is :1 and 1 is :2; the
                                   // sqlite3_bind calls of the raw side count from 1.
                                   generate->bind(0, f.quotation);
                                   generate->bind(1, kFirstMaterial + m);
                                   generate->execute();
                               }
                               s->commit();
                           },
                           clean};
    }};
}

// Per material: its quotation unit (the one quoted, the purchase unit, the request's, its
// own), the requested quantity in the material's unit, the unit's factor, and the rows.
bench::Side GeraCotacaoMaterialRaw() {
    return {[] {
        const Flow& f = benchFlow();
        auto connection = std::make_shared<RawConnection>(f.path);
        RawConnection& raw = *connection;
        // COALESCE tries the four unit sources in order and takes the first that is not null. The
        // quantity converts each request by the factor of its own unit, or 1 without a conversion,
        // before summing. GROUP BY matters: without it the aggregate would return a row even for a
        // material with no request, and the check after the step could not notice.
        sqlite3_stmt* unit = raw.prepare(
            "SELECT COALESCE((SELECT MAX(CM.CODIGO_UNIDADE_MEDIDA)"
            " FROM \"ZEVRA_MAT.COTACAO_COMPRA_MATERIAL\" CM JOIN "
            "\"ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR\" CF"
            " ON CF.ID_COTACAO_COMPRA_FORNECEDOR = CM.ID_COTACAO_COMPRA_FORNECEDOR"
            " WHERE CF.ID_COTACAO_COMPRA = ?1 AND CM.CODIGO_MATERIAL = S.CODIGO_MATERIAL),"
            " (SELECT MAX(C.UNIDADE_MEDIDA_CONVERSAO) FROM \"ZEVRA_MAT.CONVERSAO_UNIDADE\" C"
            " WHERE C.CODIGO_MATERIAL = S.CODIGO_MATERIAL AND C.UNIDADE_COMPRA = 1),"
            " MAX(S.CODIGO_UNIDADE_MEDIDA), (SELECT M.CODIGO_UNIDADE_MEDIDA FROM "
            "\"ZEVRA_MAT.MATERIAL\" M"
            " WHERE M.CODIGO_MATERIAL = S.CODIGO_MATERIAL)),"
            " SUM(S.QUANTIDADE * COALESCE((SELECT C.FATOR_CONVERSAO FROM "
            "\"ZEVRA_MAT.CONVERSAO_UNIDADE\" C"
            " WHERE C.CODIGO_MATERIAL = S.CODIGO_MATERIAL"
            " AND C.UNIDADE_MEDIDA_CONVERSAO = S.CODIGO_UNIDADE_MEDIDA), 1))"
            " FROM \"ZEVRA_MAT.COTACAO_COMPRA\" Q JOIN \"ZEVRA_MAT.SOLICITACAO_COMPRA\" S"
            " ON S.ANO_PROCESSO = Q.ANO_PROCESSO AND S.NUMERO_PROCESSO = Q.NUMERO_PROCESSO"
            " WHERE Q.ID_COTACAO_COMPRA = ?1 AND S.CODIGO_MATERIAL = ?2 GROUP BY "
            "S.CODIGO_MATERIAL");
        // The outer COALESCE yields exactly one row, with 1 when the unit has no conversion, so
        // the caller reads the column without testing for a missing row.
        sqlite3_stmt* factor = raw.prepare(
            "SELECT COALESCE((SELECT FATOR_CONVERSAO FROM \"ZEVRA_MAT.CONVERSAO_UNIDADE\""
            " WHERE CODIGO_MATERIAL = ?1 AND UNIDADE_MEDIDA_CONVERSAO = ?2), 1)");
        // Shared tail of two subqueries of the insert: the active contracts of participant CF for
        // material ?2 that are still valid on day ?6. It relies on the alias CF of the enclosing
        // statement and on the numbering of its parameters, so both must change together.
        const std::string contract =
            " FROM \"ZEVRA_MAT.CONTRATO_FORNECEDOR_ITEM\" KI JOIN "
            "\"ZEVRA_MAT.CONTRATO_FORNECEDOR\" K"
            " ON K.ID_CONTRATO_FORNECEDOR = KI.ID_CONTRATO_FORNECEDOR"
            " WHERE K.CODIGO_FORNECEDOR = CF.CODIGO_FORNECEDOR AND K.CODIGO_EMPRESA = 1"
            " AND KI.CODIGO_MATERIAL = ?2 AND K.SITUACAO = 'A' AND K.DATA_BAIXA IS NULL"
            " AND K.DATA_VALIDADE >= ?6";
        // One execution adds a row for every participant that lacks the material. Among valid
        // contracts it takes the one expiring first, and the lowest item ID on a tie. The LEFT
        // JOINs keep participants without a contract, whose price, tax and total become 0. NOT
        // EXISTS makes a repeated call insert nothing, which is why the rows must be cleaned
        // between runs.
        const std::string insertText =
            "INSERT INTO \"ZEVRA_MAT.COTACAO_COMPRA_MATERIAL\" (ID_COTACAO_COMPRA_FORNECEDOR,"
            " CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, QUANTIDADE_COMPRA, "
            "VALOR_UNITARIO,"
            " VALOR_IMPOSTO, VALOR_TOTAL, PRAZO_ENTREGA, ID_CONTRATO_FORNECEDOR_ITEM, TIPO_IMPOSTO,"
            " PERCENTUAL_ICMS, VALOR_ACRESCIMO, VALOR_DESCONTO, VALOR_ICMS_ST, VENCEDOR)"
            " SELECT CF.ID_COTACAO_COMPRA_FORNECEDOR, ?2, ?3, ?4, ?4, IFNULL(CI.VALOR_UNITARIO * "
            "?5, "
            "0),"
            " IFNULL(CI.VALOR_IMPOSTO, 0),"
            " IFNULL(ROUND(?4 * CI.VALOR_UNITARIO * ?5 * (1 + IFNULL(CI.VALOR_IMPOSTO, 0) / 100), "
            "2), "
            "0),"
            " IFNULL(CT.PRAZO_ENTREGA, 0), CI.ID_CONTRATO_FORNECEDOR_ITEM, 'P', 0, 0, 0, 0, 0"
            " FROM \"ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR\" CF"
            " LEFT JOIN \"ZEVRA_MAT.CONTRATO_FORNECEDOR_ITEM\" CI ON "
            "CI.ID_CONTRATO_FORNECEDOR_ITEM ="
            " (SELECT MIN(KI.ID_CONTRATO_FORNECEDOR_ITEM)" +
            contract + " AND K.DATA_VALIDADE = (SELECT MIN(K.DATA_VALIDADE)" + contract +
            "))"
            " LEFT JOIN \"ZEVRA_MAT.CONTRATO_FORNECEDOR\" CT"
            " ON CT.ID_CONTRATO_FORNECEDOR = CI.ID_CONTRATO_FORNECEDOR"
            " WHERE CF.ID_COTACAO_COMPRA = ?1 AND NOT EXISTS (SELECT 1"
            " FROM \"ZEVRA_MAT.COTACAO_COMPRA_MATERIAL\" E"
            " WHERE E.ID_COTACAO_COMPRA_FORNECEDOR = CF.ID_COTACAO_COMPRA_FORNECEDOR"
            " AND E.CODIGO_MATERIAL = ?2)";
        sqlite3_stmt* insert = raw.prepare(insertText.c_str());
        auto clean = [connection] { connection->exec(quotationRows().c_str()); };
        clean();
        return bench::Work{
            [=, &f] {
                // Bound again from the captured pointer on purpose: using the outer reference
                // under [=] would capture a copy of the connection object instead of the shared
                // one.
                RawConnection& raw = *connection;
                // Takes the write lock at the start and puts all 500 inserts under one commit, as
                // the engine side does with its transaction.
                raw.exec("BEGIN IMMEDIATE");
                for (int m = 0; m < kMaterials; ++m) {
                    const int material = kFirstMaterial + m;
                    sqlite3_bind_int64(unit, 1, f.quotation);
                    sqlite3_bind_int(unit, 2, material);
                    if (sqlite3_step(unit) != SQLITE_ROW)
                        throw std::runtime_error("no request of the material");
                    // Copied into a string before the reset, because the pointer from
                    // sqlite3_column_text does not outlive it. The reset in turn is needed before
                    // the next material can be bound.
                    const std::string quotedIn =
                        reinterpret_cast<const char*>(sqlite3_column_text(unit, 0));
                    const double quantity = sqlite3_column_double(unit, 1);
                    sqlite3_reset(unit);
                    sqlite3_bind_int(factor, 1, material);
                    sqlite3_bind_text(factor, 2, quotedIn.c_str(), -1, SQLITE_TRANSIENT);
                    sqlite3_step(factor);
                    const double unitFactor = sqlite3_column_double(factor, 0);
                    sqlite3_reset(factor);
                    sqlite3_bind_int64(insert, 1, f.quotation);
                    sqlite3_bind_int(insert, 2, material);
                    // SQLITE_TRANSIENT makes SQLite keep its own copy of the text, since quotedIn
                    // ends with this iteration while bindings stay in place across resets.
                    sqlite3_bind_text(insert, 3, quotedIn.c_str(), -1, SQLITE_TRANSIENT);
                    // Turns the quantity from the material's unit into the quoted one, while the
                    // insert multiplies a contract price by the same factor. With a factor of 12,
                    // a quantity of 120 becomes 10 and a price of 3.00 becomes 36.00, so the total
                    // is unchanged.
                    sqlite3_bind_double(insert, 4, quantity / unitFactor);
                    sqlite3_bind_double(insert, 5, unitFactor);
                    sqlite3_bind_double(insert, 6, f.today);
                    // The next iteration binds this statement again without resetting it here, so
                    // the loop depends on run leaving it reset.
                    raw.run(insert);
                }
                raw.exec("COMMIT");
            },
            clean};
    }};
}

// The quotation's rows with prices that give every participant some items, no winner, no
// order: where each side of the closing starts.
void priceAndReopen(RawConnection& raw) {
    const Flow& f = benchFlow();
    // Begins with the year's value, so it must follow text ending in "ANO_PROCESSO = "; for year
    // 2024 and number 7 it reads "2024 AND NUMERO_PROCESSO = 7".
    const std::string process =
        std::to_string(f.year) + " AND NUMERO_PROCESSO = " + std::to_string(f.number);
    // Requests have to lose their order item, because the closing links only those whose
    // ID_ITEM_COMPRA is null. Left set, a second run would have no requests to link and would do
    // less work.
    raw.exec(("UPDATE \"ZEVRA_MAT.SOLICITACAO_COMPRA\" SET ID_ITEM_COMPRA = NULL WHERE "
              "ANO_PROCESSO = " +
              process)
                 .c_str());
    raw.exec(
        ("DELETE FROM \"ZEVRA_MAT.PAGAMENTO_COMPRA\" WHERE ANO_PROCESSO = " + process).c_str());
    raw.exec(("DELETE FROM \"ZEVRA_MAT.ORDEM_COMPRA\" WHERE ANO_PROCESSO = " + process).c_str());
    // Prices fall between 10.0 and 19.9: a remainder of 48 gives 14.8. Since 17 shares no factor
    // with 100, two participants whose IDs differ by less than 100 cannot tie on a material's
    // price. Dividing by 10.0 rather than 10 keeps the decimals. VENCEDOR must be cleared here
    // because the raw determination only sets it to 1.
    raw.exec(
        ("UPDATE \"ZEVRA_MAT.COTACAO_COMPRA_MATERIAL\" SET VENCEDOR = 0, VALOR_UNITARIO = 10 + "
         "((CODIGO_MATERIAL * 31 + ID_COTACAO_COMPRA_FORNECEDOR * 17) % 100) / 10.0, "
         "VALOR_TOTAL = QUANTIDADE_COMPRA * (10 + ((CODIGO_MATERIAL * 31 + "
         "ID_COTACAO_COMPRA_FORNECEDOR * 17) % 100) / 10.0) WHERE ID_COTACAO_COMPRA_FORNECEDOR IN "
         "(SELECT ID_COTACAO_COMPRA_FORNECEDOR FROM \"ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR\" WHERE "
         "ID_COTACAO_COMPRA = " +
         std::to_string(f.quotation) + ")")
            .c_str());
}

// The quotation rows both closing cases work on, made once.
void ensureQuotationRows() {
    // The static initialiser runs once per process, so whichever closing side is set up first
    // creates the rows and the other reuses them. They are not made again: once this has run,
    // deleting them with quotationRows() would leave the closing cases without input.
    static const bool made = [] {
        const Flow& f = benchFlow();
        auto s = db::Session::openAsOwner(f.path);
        s->startTransaction();
        for (int m = 0; m < kMaterials; ++m) {
            // Both sides get rows made by the same routine. Without a contract they carry no
            // price, so priceAndReopen has to follow before winners can be determined.
            s->execute(
                "BEGIN ZEVRA_MAT.PKG_COTACAO_COMPRA_MATERIAL.GERA_COTACAO_MATERIAL(:1, 'M', :2); "
                "END;",
                {f.quotation, kFirstMaterial + m});
        }
        s->commit();
        return true;
    }();
    (void)made;
}

// Runs the two routines in one transaction. The determination must come first, because the closing
// builds its orders from the rows marked as winners. One is called by the quotation's ID, the
// other by the process's year and number.
bench::Side CloseIntoOrdersEngine() {
    return {[] {
        ensureQuotationRows();
        const Flow& f = benchFlow();
        std::shared_ptr<db::Session> s = db::Session::openAsOwner(f.path);
        auto cleaner = std::make_shared<RawConnection>(f.path);
        std::shared_ptr<db::Statement> winners = s->prepare(
            "BEGIN ZEVRA_MAT.PKG_COTACAO_COMPRA.APURAR_VENCEDOR(:1, TRUNC(SYSDATE), 'N'); END;");
        std::shared_ptr<db::Statement> orders =
            s->prepare("BEGIN ZEVRA_MAT.PKG_COTACAO_COMPRA.GERAR_ORDEM_COMPRA(:1, :2); END;");
        auto reopen = [cleaner] { priceAndReopen(*cleaner); };
        // Prices the rows before the first run; the same lambda is handed over to put the state
        // back after a closing.
        reopen();
        return bench::Work{[s, winners, orders, &f] {
                               s->startTransaction();
                               winners->bind(0, f.quotation);
                               winners->execute();
                               orders->bind(0, f.year);
                               orders->bind(1, f.number);
                               orders->execute();
                               s->commit();
                           },
                           reopen};
    }};
}

// A winning row CM's bought quantity, as the closing reads it; ?6 the quotation.
constexpr const char* kRawBoughtQuantity =
    "CASE WHEN (SELECT COUNT(*) FROM \"ZEVRA_MAT.COTACAO_COMPRA_MATERIAL\" W"
    " JOIN \"ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR\" WF"
    " ON WF.ID_COTACAO_COMPRA_FORNECEDOR = W.ID_COTACAO_COMPRA_FORNECEDOR"
    " WHERE WF.ID_COTACAO_COMPRA = ?6 AND W.CODIGO_MATERIAL = CM.CODIGO_MATERIAL"
    " AND W.VENCEDOR = 1) > 1 THEN CM.QUANTIDADE ELSE CM.QUANTIDADE_COMPRA END";

// Goods, ICMS and ST of the order O's items.
constexpr const char* kRawGoods =
    "(SELECT IFNULL(SUM(I.VALOR_TOTAL + ROUND(I.QUANTIDADE * I.VALOR_UNITARIO"
    " * IFNULL(I.PERCENTUAL_ICMS, 0) / 100, 2) + IFNULL(I.VALOR_ICMS_ST, 0)), 0)"
    " FROM \"ZEVRA_MAT.ITEM_COMPRA\" I WHERE I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA"
    " AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA)";

// A participant ?3's discount or surcharge on the order O, as the closing computes it.
std::string rawAdjustment(const std::string& item, const std::string& rate,
                          const std::string& type) {
    // Adds the winning items' own amounts to the participant's general one. With type 'V' the rate
    // is an amount; otherwise it is a percentage of goods plus IPI plus the items' surcharges less
    // discounts. For goods of 1000, IPI of 50 and a rate of 2, that is 2.00 or 21.00. It reads
    // O.IPI, so the order's IPI has to be stored beforehand. The arguments are column names pasted
    // into the SQL, not values.
    return std::string("ROUND((SELECT IFNULL(SUM(CM.") + item +
           "), 0) FROM \"ZEVRA_MAT.COTACAO_COMPRA_MATERIAL\" CM"
           " WHERE CM.ID_COTACAO_COMPRA_FORNECEDOR = ?3 AND CM.VENCEDOR = 1)"
           " + (SELECT CASE WHEN CF." +
           type + " = 'V' THEN IFNULL(CF." + rate +
           ", 0)"
           " ELSE IFNULL(CF." +
           rate + ", 0) / 100.0 * (" + kRawGoods +
           " + O.IPI"
           " + (SELECT IFNULL(SUM(CM.VALOR_ACRESCIMO - CM.VALOR_DESCONTO), 0)"
           " FROM \"ZEVRA_MAT.COTACAO_COMPRA_MATERIAL\" CM"
           " WHERE CM.ID_COTACAO_COMPRA_FORNECEDOR = ?3 AND CM.VENCEDOR = 1)) END"
           " FROM \"ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR\" CF"
           " WHERE CF.ID_COTACAO_COMPRA_FORNECEDOR = ?3), 2)";
}

// The statements of the determination and of the closing, in SQLite's dialect, with the
// routines' own checks of the process, its winners and its orders.
struct RawClosing {
    // Prepares all statements up front, so run() only binds and steps them. The connection is held
    // by reference and must stay open for as long as this object is used.
    explicit RawClosing(RawConnection& raw) : raw_(raw) {
        process = raw.prepare(
            "SELECT P.ANO_PROCESSO, P.NUMERO_PROCESSO, P.CODIGO_EMPRESA, C.ID_COTACAO_COMPRA,"
            " P.SEQUENCIAL_LOCAL_ENTREGA FROM \"ZEVRA_MAT.PROCESSO_COMPRA\" P"
            " LEFT JOIN \"ZEVRA_MAT.COTACAO_COMPRA\" C ON C.ANO_PROCESSO = P.ANO_PROCESSO"
            " AND C.NUMERO_PROCESSO = P.NUMERO_PROCESSO WHERE C.ID_COTACAO_COMPRA = ?1");
        anyWinner = raw.prepare(
            "SELECT COUNT(*) FROM \"ZEVRA_MAT.COTACAO_COMPRA_MATERIAL\" CM"
            " JOIN \"ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR\" CF"
            " ON CF.ID_COTACAO_COMPRA_FORNECEDOR = CM.ID_COTACAO_COMPRA_FORNECEDOR"
            " WHERE CF.ID_COTACAO_COMPRA = ?1 AND CM.VENCEDOR = 1");
        anyOrder = raw.prepare(
            "SELECT COUNT(*) FROM \"ZEVRA_MAT.ORDEM_COMPRA\" WHERE ANO_PROCESSO = ?1"
            " AND NUMERO_PROCESSO = ?2");
        // Finds the lowest winning material whose bought quantity is missing, zero or negative,
        // and gives null when there is none. The quantity fragment fixes ?6 as the quotation and
        // needs the alias CM; it takes QUANTIDADE only when a material has several winning rows,
        // otherwise QUANTIDADE_COMPRA.
        quantities = raw.prepare(
            (std::string(
                 "SELECT MIN(CM.CODIGO_MATERIAL) FROM \"ZEVRA_MAT.COTACAO_COMPRA_MATERIAL\" CM"
                 " WHERE CM.ID_COTACAO_COMPRA_FORNECEDOR = ?3 AND CM.VENCEDOR = 1"
                 " AND IFNULL(") +
             kRawBoughtQuantity + ", 0) <= 0")
                .c_str());
        // The sort order is the award rule: within a material the lowest total comes first, then
        // the shorter delivery, then the lower ORDEM. With totals of 120, 115 and 115, the two at
        // 115 are separated by delivery and then ORDEM. run() takes the first row of each
        // material, so changing ORDER BY changes the winners. Rows without a positive total are
        // left out.
        candidates = raw.prepare(
            "SELECT CM.CODIGO_MATERIAL, CM.ID_COTACAO_COMPRA_FORNECEDOR"
            " FROM \"ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR\" CF"
            " JOIN (SELECT CODIGO_MOEDA, NULL INDICE FROM \"ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR\""
            " WHERE ID_COTACAO_COMPRA = ?1 GROUP BY CODIGO_MOEDA) IX ON IX.CODIGO_MOEDA = "
            "CF.CODIGO_MOEDA"
            " JOIN \"ZEVRA_MAT.COTACAO_COMPRA_MATERIAL\" CM"
            " ON CM.ID_COTACAO_COMPRA_FORNECEDOR = CF.ID_COTACAO_COMPRA_FORNECEDOR"
            " JOIN \"ZEVRA_MAT.MATERIAL\" M ON M.CODIGO_MATERIAL = CM.CODIGO_MATERIAL"
            " WHERE CF.ID_COTACAO_COMPRA = ?1 AND CM.VALOR_TOTAL > 0"
            " AND (M.ID_TIPO_MATERIAL_BRC IS NULL OR IFNULL((SELECT MAX(P.UTILIZA_NORMATIVA_BRC)"
            " FROM \"ZEVRA_MAT.PARAMETRO_MATERIAIS\" P WHERE P.CODIGO_EMPRESA = 1), 0) <> 1)"
            " ORDER BY CM.CODIGO_MATERIAL, CM.VALOR_TOTAL, IFNULL(CM.PRAZO_ENTREGA, 0), CF.ORDEM");
        mark = raw.prepare(
            "UPDATE \"ZEVRA_MAT.COTACAO_COMPRA_MATERIAL\" SET VENCEDOR = 1"
            " WHERE ID_COTACAO_COMPRA_FORNECEDOR = ?1 AND CODIGO_MATERIAL = ?2");
        // EXISTS returns a participant once, however many materials it won. The order by ORDEM
        // also decides which supplier gets which order number.
        winners = raw.prepare(
            "SELECT CF.ID_COTACAO_COMPRA_FORNECEDOR, CF.CODIGO_FORNECEDOR,"
            " CF.ID_CONDICAO_PAGAMENTO_COMPRA FROM \"ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR\" CF"
            " WHERE CF.ID_COTACAO_COMPRA = ?1 AND EXISTS (SELECT 1"
            " FROM \"ZEVRA_MAT.COTACAO_COMPRA_MATERIAL\" CM WHERE CM.ID_COTACAO_COMPRA_FORNECEDOR ="
            " CF.ID_COTACAO_COMPRA_FORNECEDOR AND CM.VENCEDOR = 1) ORDER BY CF.ORDEM");
        // Yields 1 when the condition's percentages add up to 100 within half a point: three times
        // 33.33 is 99.99 and passes, 90 does not. A condition without items sums to 0 and gives 0.
        whole = raw.prepare(
            "SELECT ABS(IFNULL(SUM(PERCENTUAL_PAGAMENTO), 0) - 100) < 0.5"
            " FROM \"ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM\" WHERE ID_CONDICAO_PAGAMENTO_COMPRA "
            "= ?1");
        // The header is written with IPI, discounts, surcharges and total at 0; the three updates
        // after the items fill them in. ?2 serves as both number and sequence. A missing delivery
        // term counts as 0 days for the forecast, and an adjustment type other than 'V', null
        // included, is stored as 'P'.
        order = raw.prepare(
            "INSERT INTO \"ZEVRA_MAT.ORDEM_COMPRA\" (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA,"
            " SEQUENCIAL_ORDEM_COMPRA, ANO_PROCESSO, NUMERO_PROCESSO, CODIGO_FORNECEDOR,"
            " CODIGO_EMPRESA, ENVIADA, DATA_EMISSAO, PREVISAO_ENTREGA, PRAZO_ENTREGA, TIPO_FRETE,"
            " FRETE, ACRESCIMOS, DESCONTO, CODIGO_INDICE, USUARIO_CRIACAO, VALOR_ACRESCIMOS,"
            " VALOR_DESCONTOS, IPI, VALOR_TOTAL, DIRETA, WORKFLOW, REDESPACHO, TIPO_ACRESCIMO,"
            " TIPO_DESCONTO)"
            " SELECT ?1, ?2, ?2, ?3, ?4, CF.CODIGO_FORNECEDOR, 1, 0, ?5,"
            " ?5 + IFNULL(CF.PRAZO_ENTREGA, 0), CF.PRAZO_ENTREGA, IFNULL(CF.TIPO_FRETE, 'C'),"
            " IFNULL(CF.VALOR_FRETE, 0), IFNULL(CF.ACRESCIMO, 0), IFNULL(CF.DESCONTO, 0),"
            " CF.CODIGO_MOEDA, 'BENCH', 0, 0, 0, 0, 0, 0, 0,"
            " CASE CF.TIPO_ACRESCIMO WHEN 'V' THEN 'V' ELSE 'P' END,"
            " CASE CF.TIPO_DESCONTO WHEN 'V' THEN 'V' ELSE 'P' END"
            " FROM \"ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR\" CF WHERE "
            "CF.ID_COTACAO_COMPRA_FORNECEDOR = ?6");
        // The inner query names the bought quantity QTDE so that the outer one can use it several
        // times. Taxes are stored as percentages: type 'P' is copied, otherwise the amount is
        // converted, so 18 on a line worth 200 becomes 9.00. A line worth 0 gets 0, as SQLite's
        // division by zero would give null. Item IDs count up from ?4.
        items = raw.prepare(
            std::string(
                "INSERT INTO \"ZEVRA_MAT.ITEM_COMPRA\" (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA,"
                " NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, QUANTIDADE,"
                " QUANTIDADE_RECEBIDA, VALOR_UNITARIO, VALOR_TOTAL, PERCENTUAL_ICMS, "
                "PERCENTUAL_IPI,"
                " VALOR_ICMS_ST, MARCA, APROVADO)"
                " SELECT ?4 + ROW_NUMBER() OVER (), ?1, ?2, X.CODIGO_MATERIAL, "
                "X.CODIGO_UNIDADE_MEDIDA,"
                " X.QTDE, 0, X.VALOR_UNITARIO, ROUND(X.QTDE * X.VALOR_UNITARIO, 2),"
                " CASE WHEN X.TIPO_IMPOSTO = 'P' THEN X.PERCENTUAL_ICMS WHEN X.QTDE * "
                "X.VALOR_UNITARIO = 0"
                " THEN 0 ELSE ROUND(X.PERCENTUAL_ICMS * 100 / (X.QTDE * X.VALOR_UNITARIO), 2) END,"
                " CASE WHEN X.TIPO_IMPOSTO = 'P' THEN X.VALOR_IMPOSTO WHEN X.QTDE * "
                "X.VALOR_UNITARIO = 0"
                " THEN 0 ELSE ROUND(X.VALOR_IMPOSTO * 100 / (X.QTDE * X.VALOR_UNITARIO), 2) END,"
                " X.VALOR_ICMS_ST, X.MARCA, 1 FROM (SELECT CM.*, " +
                std::string(kRawBoughtQuantity) +
                " QTDE FROM \"ZEVRA_MAT.COTACAO_COMPRA_MATERIAL\" CM"
                " WHERE CM.ID_COTACAO_COMPRA_FORNECEDOR = ?3 AND CM.VENCEDOR = 1) X")
                .c_str());
        // Points each still unlinked request at the order's item for its material; several
        // requests of one material share that item. The IN condition keeps the update away from
        // requests whose material is not in this order.
        link = raw.prepare(
            "UPDATE \"ZEVRA_MAT.SOLICITACAO_COMPRA\" AS S SET ID_ITEM_COMPRA = (SELECT"
            " MIN(I.ID_ITEM_COMPRA) FROM \"ZEVRA_MAT.ITEM_COMPRA\" I WHERE I.ANO_ORDEM_COMPRA = ?3"
            " AND I.NUMERO_ORDEM_COMPRA = ?4 AND I.CODIGO_MATERIAL = S.CODIGO_MATERIAL)"
            " WHERE S.ANO_PROCESSO = ?1 AND S.NUMERO_PROCESSO = ?2 AND S.ID_ITEM_COMPRA IS NULL"
            " AND S.CODIGO_MATERIAL IN (SELECT I.CODIGO_MATERIAL FROM \"ZEVRA_MAT.ITEM_COMPRA\" I"
            " WHERE I.ANO_ORDEM_COMPRA = ?3 AND I.NUMERO_ORDEM_COMPRA = ?4)");
        // Rounds each item to cents before summing. The test on ?3 filters nothing, since a
        // participant's ID is bound there; it gives the statement a third parameter, so that run()
        // can bind ipi, adjustments and total with the same three values.
        ipi = raw.prepare(
            "UPDATE \"ZEVRA_MAT.ORDEM_COMPRA\" AS O SET IPI = (SELECT IFNULL(SUM(ROUND(I.QUANTIDADE"
            " * I.VALOR_UNITARIO * IFNULL(I.PERCENTUAL_IPI, 0) / 100, 2)), 0)"
            " FROM \"ZEVRA_MAT.ITEM_COMPRA\" I WHERE I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA"
            " AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA)"
            " WHERE O.ANO_ORDEM_COMPRA = ?1 AND O.NUMERO_ORDEM_COMPRA = ?2 AND ?3 IS NOT NULL");
        adjustments = raw.prepare(
            ("UPDATE \"ZEVRA_MAT.ORDEM_COMPRA\" AS O SET VALOR_DESCONTOS = " +
             rawAdjustment("VALOR_DESCONTO", "DESCONTO", "TIPO_DESCONTO") +
             ", VALOR_ACRESCIMOS = " +
             rawAdjustment("VALOR_ACRESCIMO", "ACRESCIMO", "TIPO_ACRESCIMO") +
             " WHERE O.ANO_ORDEM_COMPRA = ?1 AND O.NUMERO_ORDEM_COMPRA = ?2 AND ?3 IS NOT NULL")
                .c_str());
        // Reads the IPI, discounts and surcharges stored on the order, so it gives the right total
        // only after ipi and adjustments have run.
        total = raw.prepare(
            (std::string("UPDATE \"ZEVRA_MAT.ORDEM_COMPRA\" AS O SET VALOR_TOTAL = ROUND(") +
             kRawGoods +
             " + O.IPI + IFNULL(O.FRETE, 0) - O.VALOR_DESCONTOS + O.VALOR_ACRESCIMOS, 2)"
             " WHERE O.ANO_ORDEM_COMPRA = ?1 AND O.NUMERO_ORDEM_COMPRA = ?2 AND ?3 IS NOT NULL")
                .c_str());
        clearInstalments = raw.prepare(
            "DELETE FROM \"ZEVRA_MAT.PAGAMENTO_COMPRA\" WHERE ANO_PROCESSO = ?1"
            " AND NUMERO_PROCESSO = ?2 AND CODIGO_FORNECEDOR = ?3");
        // Makes one instalment per payment form, adding up the percentages of condition items that
        // share a form. The due date is the forecast delivery plus the form's days. Each value is
        // rounded by itself, so the sum can miss the total by some cents.
        instalments = raw.prepare(
            "INSERT INTO \"ZEVRA_MAT.PAGAMENTO_COMPRA\" (ANO_PROCESSO, NUMERO_PROCESSO,"
            " CODIGO_FORMA_PAGAMENTO, CODIGO_FORNECEDOR, DATA_VENCIMENTO, VALOR_PARCELA)"
            " SELECT O.ANO_PROCESSO, O.NUMERO_PROCESSO, CI.CODIGO_FORMA_PAGAMENTO, "
            "O.CODIGO_FORNECEDOR,"
            " O.PREVISAO_ENTREGA + FP.DIAS, ROUND(O.VALOR_TOTAL * SUM(CI.PERCENTUAL_PAGAMENTO) / "
            "100, 2)"
            " FROM \"ZEVRA_MAT.ORDEM_COMPRA\" O, \"ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM\" CI"
            " JOIN \"ZEVRA_MAT.FORMA_PAGAMENTO\" FP ON FP.CODIGO_FORMA_PAGAMENTO = "
            "CI.CODIGO_FORMA_PAGAMENTO"
            " WHERE O.ANO_ORDEM_COMPRA = ?1 AND O.NUMERO_ORDEM_COMPRA = ?2"
            " AND CI.ID_CONDICAO_PAGAMENTO_COMPRA = ?3 GROUP BY CI.CODIGO_FORMA_PAGAMENTO");
        // The casts drop the time of day, so a due date matches a holiday on the same calendar
        // day. Holidays without a company count as well as those of company 1. The query only
        // looks dates up and moves none.
        holidays = raw.prepare(
            "SELECT P.DATA_VENCIMENTO, (SELECT COUNT(*) FROM \"ZEVRA_FIN.FERIADO\""
            " WHERE CAST(DATA AS INTEGER) = CAST(P.DATA_VENCIMENTO AS INTEGER)"
            " AND (CODIGO_EMPRESA IS NULL OR CODIGO_EMPRESA = 1))"
            " FROM \"ZEVRA_MAT.PAGAMENTO_COMPRA\" P WHERE P.ANO_PROCESSO = ?1"
            " AND P.NUMERO_PROCESSO = ?2 AND P.CODIGO_FORNECEDOR = ?3");
        // Puts the rounding difference on the instalment with the highest payment form code. An
        // order of 100.00 split three times at 33.33 percent gives 99.99, so that instalment
        // becomes 33.34 and the sum equals the order's total again.
        remainder = raw.prepare(
            "UPDATE \"ZEVRA_MAT.PAGAMENTO_COMPRA\" SET VALOR_PARCELA = VALOR_PARCELA"
            " + (SELECT VALOR_TOTAL FROM \"ZEVRA_MAT.ORDEM_COMPRA\" WHERE ANO_ORDEM_COMPRA = ?4"
            " AND NUMERO_ORDEM_COMPRA = ?5) - (SELECT SUM(VALOR_PARCELA)"
            " FROM \"ZEVRA_MAT.PAGAMENTO_COMPRA\" WHERE ANO_PROCESSO = ?1 AND NUMERO_PROCESSO = ?2"
            " AND CODIGO_FORNECEDOR = ?3) WHERE ANO_PROCESSO = ?1 AND NUMERO_PROCESSO = ?2"
            " AND CODIGO_FORNECEDOR = ?3 AND CODIGO_FORMA_PAGAMENTO = (SELECT"
            " MAX(CODIGO_FORMA_PAGAMENTO) FROM \"ZEVRA_MAT.PAGAMENTO_COMPRA\" WHERE ANO_PROCESSO = "
            "?1"
            " AND NUMERO_PROCESSO = ?2 AND CODIGO_FORNECEDOR = ?3)");
    }

    // Steps a query to its end and discards the rows, so the routines' checks cost their reads
    // here but cannot stop the run. The reset allows the statement to be bound again.
    void count(sqlite3_stmt* statement, const std::vector<std::int64_t>& values) {
        bindAll(statement, values);
        while (sqlite3_step(statement) == SQLITE_ROW) {
        }
        sqlite3_reset(statement);
    }

    // Goes through determination, checks and closing in that order, inside the transaction the
    // caller has opened. nextNumber is advanced for the caller too, so the next run continues
    // after the last order number used.
    void run(const Flow& f, std::int64_t& nextNumber) {
        count(process, {f.quotation});
        count(anyWinner, {f.quotation});
        count(anyOrder, {f.year, f.number});
        sqlite3_bind_int64(candidates, 1, f.quotation);
        // No material has this code, so the first candidate is always taken.
        std::int64_t previous = -1;
        while (sqlite3_step(candidates) == SQLITE_ROW) {
            const std::int64_t material = sqlite3_column_int64(candidates, 0);
            // Only the first row of a material wins; the rest are skipped. This works because
            // candidates come sorted by material.
            if (material == previous)
                continue;
            previous = material;
            sqlite3_bind_int64(mark, 1, sqlite3_column_int64(candidates, 1));
            sqlite3_bind_int64(mark, 2, material);
            // Updates the table that candidates is still reading. That does not disturb the
            // choice, because mark changes only VENCEDOR, which candidates neither filters nor
            // sorts by.
            raw_.run(mark);
        }
        sqlite3_reset(candidates);
        struct Winner {
            std::int64_t participant, supplier, condition;
        };
        // Collected first because the list is walked twice: all the checks are done for every
        // winner before the first order is written.
        std::vector<Winner> found;
        sqlite3_bind_int64(winners, 1, f.quotation);
        while (sqlite3_step(winners) == SQLITE_ROW) {
            found.push_back({sqlite3_column_int64(winners, 0), sqlite3_column_int64(winners, 1),
                             sqlite3_column_int64(winners, 2)});
        }
        sqlite3_reset(winners);
        count(process, {f.quotation});
        count(anyOrder, {f.year, f.number});
        for (const Winner& w : found) {
            count(whole, {w.condition});
            // The zeros fill parameter numbers the query does not use; only ?3, the participant,
            // and ?6, the quotation, count.
            count(quantities, {0, 0, w.participant, 0, 0, f.quotation});
        }
        for (const Winner& w : found) {
            const std::int64_t number = ++nextNumber;
            // bindAll takes only integers, so the day, a double, is bound separately as ?5 and the
            // participant as ?6.
            bindAll(order, {f.year, number, f.year, f.number});
            sqlite3_bind_double(order, 5, f.today);
            sqlite3_bind_int64(order, 6, w.participant);
            raw_.run(order);
            // Each order gets its own block of 1000 item IDs: order 900001 uses 900001001 onwards.
            // With at most 500 materials per order, the blocks cannot overlap.
            bindAll(items, {f.year, number, w.participant, number * 1000, 0, f.quotation});
            raw_.run(items);
            bindAll(link, {f.year, f.number, f.year, number});
            raw_.run(link);
            // The sequence is binding: the percentages in adjustments use the stored IPI, and
            // total uses what both have written.
            for (sqlite3_stmt* amounts : {ipi, adjustments, total}) {
                bindAll(amounts, {f.year, number, w.participant});
                raw_.run(amounts);
            }
            // Removes the supplier's earlier instalments for the process, which would otherwise be
            // counted in the sum that remainder compares with the order's total.
            bindAll(clearInstalments, {f.year, f.number, w.supplier});
            raw_.run(clearInstalments);
            bindAll(instalments, {f.year, number, w.condition});
            raw_.run(instalments);
            bindAll(holidays, {f.year, f.number, w.supplier});
            while (sqlite3_step(holidays) == SQLITE_ROW) {
            }
            sqlite3_reset(holidays);
            // Has to follow the insert of the instalments, as it corrects the last of them by
            // their actual sum.
            bindAll(remainder, {f.year, f.number, w.supplier, f.year, number});
            raw_.run(remainder);
        }
    }

    // Binds values[i] to parameter i + 1, so the position in the list is the parameter's number in
    // the SQL.
    static void bindAll(sqlite3_stmt* statement, const std::vector<std::int64_t>& values) {
        for (std::size_t i = 0; i < values.size(); ++i)
            sqlite3_bind_int64(statement, static_cast<int>(i) + 1, values[i]);
    }

    RawConnection& raw_;
    // Plain handles that this struct does not finalize; they are usable only while the connection
    // behind raw_ is open.
    sqlite3_stmt *process, *anyWinner, *anyOrder, *quantities, *candidates, *mark, *winners, *whole,
        *order, *items, *link, *ipi, *adjustments, *total, *clearInstalments, *instalments,
        *holidays, *remainder;
};

bench::Side CloseIntoOrdersRaw() {
    return {[] {
        ensureQuotationRows();
        const Flow& f = benchFlow();
        auto raw = std::make_shared<RawConnection>(f.path);
        auto closing = std::make_shared<RawClosing>(*raw);
        // Kept on the heap and shared with the body, so numbering goes on from run to run instead
        // of starting over: the first order is 900001, and order numbers and item IDs are not
        // reused.
        auto nextNumber = std::make_shared<std::int64_t>(900000);
        auto reopen = [raw] { priceAndReopen(*raw); };
        reopen();
        // raw is captured along with closing because RawClosing keeps only a reference to the
        // connection.
        return bench::Work{[raw, closing, nextNumber, &f] {
                               raw->exec("BEGIN IMMEDIATE");
                               closing->run(f, *nextNumber);
                               raw->exec("COMMIT");
                           },
                           reopen};
    }};
}

}  // namespace

int main(int argc, char** argv) {
    // The engine sides call the ZEVRA_MAT packages, so the routines are registered before the
    // harness sets up any side.
    database::registerRoutines();
    // The side functions only return lambdas, so building this table opens no database. In each
    // pair the raw side comes first as the anchor. One run of the first case covers 500 materials
    // and one of the second a single closing; the final 2 is the goal as a multiple of raw.
    return bench::Run(argc, argv,
                      {{"quotation rows of 30 participants x 500 materials (GERA_COTACAO_MATERIAL)",
                        GeraCotacaoMaterialRaw(), GeraCotacaoMaterialEngine(), kMaterials, 2},
                       {"winners and orders of 30 participants x 500 materials (APURAR_VENCEDOR, "
                        "GERAR_ORDEM_COMPRA)",
                        CloseIntoOrdersRaw(), CloseIntoOrdersEngine(), 1, 2}});
}
