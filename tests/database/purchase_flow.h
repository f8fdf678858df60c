// A purchase process of the demo company driven as the purchasing windows drive it: its
// requests, participants, typed prices and closed bids, and the stored routines they call;
// with the situation of the process read by the rules the quotation list applies. The
// session's shortcuts bind by order of first appearance, so :1, :2 ... stand in that order.
#pragma once

#include <string>
#include <vector>

#include "db/error.h"
#include "db/session.h"

// The code (1-9) of the quotation list's situation rules for the process P, the first that
// holds, as an SQL expression.
inline std::string purchaseSituation() {
    // Ties an order O of a subquery to the process P of the outer query. The expression therefore
    // works only in a statement that names PROCESSO_COMPRA as P, and a subquery that uses this
    // text must name its order O.
    const std::string orders =
        "O.ANO_PROCESSO = P.ANO_PROCESSO AND O.NUMERO_PROCESSO = P.NUMERO_PROCESSO";
    const std::string delivered =
        "EXISTS (SELECT 1 FROM ZEVRA_MAT.ORDEM_COMPRA_ENTREGUE E\n"
        "         WHERE E.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA\n"
        "           AND E.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA)";
    // CASE stops at the first branch that holds, so the order from 9 down to 1 is part of the
    // rules: one written-off order with an item of which nothing arrived gives 9 whatever the
    // other orders say. In 4, NVL turns an undecided order into ' ', which differs from 'N'; a
    // bare NULL would compare as unknown, and a process of undecided orders would pass as all
    // rejected. ELSE 0 is left for a process in 'E' whose orders fit no branch, such as one sent
    // and approved order with a delivery that brought 12 of 10.
    return "CASE\n"
           " WHEN EXISTS (SELECT 1 FROM ZEVRA_MAT.ORDEM_COMPRA O JOIN ZEVRA_MAT.ITEM_COMPRA "
           "I\n"
           "                ON I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA\n"
           "               AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA\n"
           "             WHERE " +
           orders +
           " AND O.DATA_BAIXA IS NOT NULL\n"
           "               AND I.QUANTIDADE_RECEBIDA = 0) THEN 9\n"
           " WHEN EXISTS (SELECT 1 FROM ZEVRA_MAT.ORDEM_COMPRA O WHERE " +
           orders +
           ")\n"
           "  AND NOT EXISTS (SELECT 1 FROM ZEVRA_MAT.ORDEM_COMPRA O\n"
           "                   JOIN ZEVRA_MAT.ITEM_COMPRA I\n"
           "                     ON I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA\n"
           "                    AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA\n"
           "                  WHERE " +
           orders +
           " AND O.DATA_BAIXA IS NULL\n"
           "                    AND I.QUANTIDADE_RECEBIDA <> I.QUANTIDADE) THEN 8\n"
           " WHEN EXISTS (SELECT 1 FROM ZEVRA_MAT.ORDEM_COMPRA O JOIN "
           "ZEVRA_MAT.ITEM_COMPRA I\n"
           "                ON I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA\n"
           "               AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA\n"
           "             WHERE " +
           orders +
           " AND O.DATA_BAIXA IS NULL\n"
           "               AND I.QUANTIDADE_RECEBIDA < I.QUANTIDADE AND " +
           delivered +
           ") THEN 7\n"
           " WHEN EXISTS (SELECT 1 FROM ZEVRA_MAT.ORDEM_COMPRA O WHERE " +
           orders +
           " AND O.ENVIADA = 1\n"
           "               AND O.PREVISAO_ENTREGA < TRUNC(SYSDATE) AND NOT " +
           delivered +
           ") THEN 6\n"
           " WHEN EXISTS (SELECT 1 FROM ZEVRA_MAT.ORDEM_COMPRA O WHERE " +
           orders +
           " AND O.ENVIADA = 1\n"
           "               AND O.PREVISAO_ENTREGA >= TRUNC(SYSDATE) AND NOT " +
           delivered +
           ") THEN 5\n"
           " WHEN EXISTS (SELECT 1 FROM ZEVRA_MAT.ORDEM_COMPRA O WHERE " +
           orders +
           ")\n"
           "  AND NOT EXISTS (SELECT 1 FROM ZEVRA_MAT.ORDEM_COMPRA O WHERE " +
           orders +
           "\n"
           "                     AND NVL(O.APROVADO, ' ') <> 'N') THEN 4\n"
           " WHEN EXISTS (SELECT 1 FROM ZEVRA_MAT.ORDEM_COMPRA O WHERE " +
           orders +
           "\n"
           "               AND O.APROVADO = 'S' AND O.ENVIADA = 0) THEN 3\n"
           " WHEN P.SITUACAO = 'E' AND EXISTS (SELECT 1 FROM ZEVRA_MAT.ORDEM_COMPRA O\n"
           "                                   WHERE " +
           orders +
           " AND O.APROVADO IS NULL) THEN 2\n"
           " WHEN P.SITUACAO <> 'E' OR NOT EXISTS (SELECT 1 FROM ZEVRA_MAT.ORDEM_COMPRA "
           "O\n"
           "                                        WHERE " +
           orders + ") THEN 1 ELSE 0 END";
}

// Keeps the keys of one process and its quotation and sends each step through the session it was
// given. The steps build on each other: generate needs participants and bound requests, and price
// updates rows that generate made. It opens no transaction, so commit and rollback stay with the
// caller.
class PurchaseFlow {
  public:
    // Writes a new process and its quotation at once. The numbers come from sequences, so two
    // flows in one database get different keys and can stand side by side.
    explicit PurchaseFlow(db::Session& session, int company = 1) : s_(session) {
        year_ = s_.queryValue("SELECT EXTRACT(YEAR FROM SYSDATE) FROM DUAL").asInteger();
        number_ = s_.queryValue("SELECT ZEVRA_MAT.SQ_NUMERO_PROCESSO_COMPRA.NEXTVAL FROM DUAL")
                      .asInteger();
        quotation_ =
            s_.queryValue("SELECT ZEVRA_MAT.SQ_COTACAO_COMPRA.NEXTVAL FROM DUAL").asInteger();
        // The SELECT from DUAL lets the delivery place be looked up in the same statement. MAX
        // yields one row even for a company without a default place, which then leaves the column
        // NULL.
        s_.execute(
            "INSERT INTO ZEVRA_MAT.PROCESSO_COMPRA (ANO_PROCESSO, NUMERO_PROCESSO, DATA_ABERTURA,\n"
            "       DESCRICAO, SITUACAO, CODIGO_EMPRESA, SEQUENCIAL_LOCAL_ENTREGA)\n"
            "SELECT :1, :2, TRUNC(SYSDATE), 'Processo de teste', 'D', :3,\n"
            "       (SELECT MAX(SEQUENCIAL_LOCAL_ENTREGA) FROM ZEVRA_MAT.LOCAL_ENTREGA\n"
            "         WHERE CODIGO_EMPRESA = :3 AND LOCAL_DEFAULT = 1) FROM DUAL",
            {year_, number_, company});
        s_.execute("INSERT INTO ZEVRA_MAT.COTACAO_COMPRA VALUES (:1, :2, :3)",
                   {quotation_, year_, number_});
        company_ = company;
    }

    // The same process driven through another session.
    PurchaseFlow sameProcessOn(db::Session& other) const {
        // Goes through the private constructor, which takes the keys as they are; the public one
        // would insert a second process.
        return PurchaseFlow(other, year_, number_, quotation_, company_);
    }

    std::int64_t year() const { return year_; }
    std::int64_t number() const { return number_; }
    std::int64_t quotation() const { return quotation_; }

    // An approved request bound to the process, as the request picker binds it.
    void bindRequest(int material, double quantity, const char* unit) {
        // Each call draws a new request number, so binding a material twice gives two requests.
        // The year, :1, serves both the request's key and the process's key.
        s_.execute(
            "INSERT INTO ZEVRA_MAT.SOLICITACAO_COMPRA (ANO_SOLICITACAO, NUMERO_SOLICITACAO,\n"
            "       CODIGO_EMPRESA, DATA, CODIGO_MATERIAL, QUANTIDADE, CODIGO_UNIDADE_MEDIDA,\n"
            "       APROVADO, ANO_PROCESSO, NUMERO_PROCESSO)\n"
            "VALUES (:1, ZEVRA_MAT.SQ_SOLICITACAO_COMPRA.NEXTVAL, :2, TRUNC(SYSDATE), :3, :4,\n"
            "        :5, 'S', :1, :6)",
            {year_, company_, material, quantity, unit, number_});
    }

    // A participant at the next position; its id.
    std::int64_t addParticipant(int supplier, int currency = 1) {
        const std::int64_t id =
            s_.queryValue("SELECT ZEVRA_MAT.SQ_COTACAO_COMPRA_FORNECEDOR.NEXTVAL FROM DUAL")
                .asInteger();
        // MAX without GROUP BY returns a row even when the quotation has no participant, so the
        // first gets NVL(NULL, 0) + 1 = 1 and one added after positions 1 and 2 gets 3.
        s_.execute(
            "INSERT INTO ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR (ID_COTACAO_COMPRA_FORNECEDOR,\n"
            "       ID_COTACAO_COMPRA, CODIGO_FORNECEDOR, ORDEM, CODIGO_MOEDA)\n"
            "SELECT :1, :2, :3, NVL(MAX(ORDEM), 0) + 1, :4\n"
            "  FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR WHERE ID_COTACAO_COMPRA = :2",
            {id, quotation_, supplier, currency});
        return id;
    }

    // Type "M" takes a material as key and makes its rows for the quotation's participants; "F"
    // takes a participant's id and makes its rows for the process's materials.
    void generate(const char* type, std::int64_t key) {
        call("ZEVRA_MAT.PKG_COTACAO_COMPRA_MATERIAL.GERA_COTACAO_MATERIAL(:1, :2, :3)",
             {quotation_, type, key});
    }

    // The participant's item as the pivot writes it back: quantity offered, unit price and
    // total (no taxes), delivery days.
    void price(std::int64_t participant, int material, double unitPrice, int days = 0) {
        // An update only: without a row from generate nothing changes and no error comes. :1 is
        // used twice, so 10 units at 12.5 give a total of 125. Leaving out days writes 0 over the
        // days the row had, a contract's included.
        s_.execute(
            "UPDATE ZEVRA_MAT.COTACAO_COMPRA_MATERIAL\n"
            "   SET VALOR_UNITARIO = :1, VALOR_TOTAL = ROUND(QUANTIDADE_COMPRA * :1, 2),\n"
            "       PRAZO_ENTREGA = :2\n"
            " WHERE ID_COTACAO_COMPRA_FORNECEDOR = :3 AND CODIGO_MATERIAL = :4",
            {unitPrice, days, participant, material});
    }

    void close(std::int64_t participant, int condition, int days) {
        s_.execute(
            "UPDATE ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR\n"
            "   SET ENCERRADA = 1, ID_CONDICAO_PAGAMENTO_COMPRA = :1, PRAZO_ENTREGA = :2\n"
            " WHERE ID_COTACAO_COMPRA_FORNECEDOR = :3",
            {condition, days, participant});
    }

    // "S" compares the offers after converting their currencies, so 30 dollars do not beat 100.00
    // by their figure alone. A second call before cancelWinners is refused with 20111.
    void determineWinners(const char* convert = "S") {
        call("ZEVRA_MAT.PKG_COTACAO_COMPRA.APURAR_VENCEDOR(:1, TRUNC(SYSDATE), :2)",
             {quotation_, convert});
    }
    void cancelWinners() {
        call("ZEVRA_MAT.PKG_COTACAO_COMPRA.CANCELAR_APURACAO_VENCEDOR(:1)", {quotation_});
    }
    // These four work on the orders of the whole process. Closing again while orders exist is
    // refused with 20112, releasing or undoing without orders with 20117.
    void closeIntoOrders() { processCall("GERAR_ORDEM_COMPRA"); }
    void release() { processCall("LIBERAR_ORDEM_COMPRA"); }
    void undoClosing() { processCall("EXCLUIR_ORDEM_COMPRA"); }
    void changeOrders() { processCall("ALTERAR_ORDEM_COMPRA"); }

    void processCall(const std::string& routine) {
        call("ZEVRA_MAT.PKG_COTACAO_COMPRA." + routine + "(:1, :2)", {year_, number_});
    }

    // The invocation comes without its semicolon, which is added here with the block around it.
    // The binds follow the placeholders' first appearance in that text.
    void call(const std::string& invocation, const std::vector<db::Value>& binds) {
        s_.execute("BEGIN " + invocation + "; END;", binds);
    }

    // The ORA code of a call that fails, 0 when it succeeds.
    template <typename Step>
    static int refusal(Step step) {
        // Only db::OraError is turned into a code; another exception passes through to the test.
        // The code comes without a sign, as in 20111.
        try {
            step();
        } catch (const db::OraError& e) {
            return e.code();
        }
        return 0;
    }

    // The participants that won the material, by supplier, in position order.
    std::vector<std::int64_t> winners(int material) {
        std::vector<std::int64_t> suppliers;
        for (const auto& row :
             s_.query("SELECT CF.CODIGO_FORNECEDOR FROM ZEVRA_MAT.COTACAO_COMPRA_MATERIAL CM\n"
                      "  JOIN ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF\n"
                      "    ON CF.ID_COTACAO_COMPRA_FORNECEDOR = CM.ID_COTACAO_COMPRA_FORNECEDOR\n"
                      " WHERE CF.ID_COTACAO_COMPRA = :1 AND CM.CODIGO_MATERIAL = :2\n"
                      "   AND CM.VENCEDOR = 1 ORDER BY CF.ORDEM",
                      {quotation_, material}))
            suppliers.push_back(row[0].asInteger());
        return suppliers;
    }

    // The expression has no binds of its own, so the year and the number are :1 and :2 here.
    int situation() {
        return static_cast<int>(
            s_.queryValue("SELECT " + purchaseSituation() +
                              " FROM ZEVRA_MAT.PROCESSO_COMPRA P"
                              " WHERE P.ANO_PROCESSO = :1 AND P.NUMERO_PROCESSO = :2",
                          {year_, number_})
                .asInteger());
    }

  private:
    PurchaseFlow(db::Session& session, std::int64_t year, std::int64_t number,
                 std::int64_t quotation, int company)
        : s_(session), year_(year), number_(number), quotation_(quotation), company_(company) {}

    // Not owned: the session must outlive the flow.
    db::Session& s_;
    std::int64_t year_ = 0;
    std::int64_t number_ = 0;
    std::int64_t quotation_ = 0;
    int company_ = 1;
};
