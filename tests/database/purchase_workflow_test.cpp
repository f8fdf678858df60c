// The purchase of one process from its requests to its orders, through the stored routines
// the purchasing windows call, on the demo company (which follows the BRC rule): the
// situation the quotation list would show after every step, the quotation rows, the winners
// each rule gives, the orders, items and instalments of the closing, their undo, and that a
// rollback after any routine leaves the database as it was.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "demo_fixture.h"
#include "purchase_flow.h"

namespace {

// Demo suppliers: the parts dealer, the importer who invoices in dollars, the mill (BRC
// homologation of raw materials in force, contract for flour) and the packaging plant.
constexpr int kDealer = 1005, kImporter = 1007, kMill = 1001, kPackaging = 1002;
// Demo materials: bearings (PC), boxes (UN, bought in FD of 25), flour (KG, bought in SC of
// 50, a BRC raw material) and grease (a BRC chemical nobody is homologated for).
constexpr int kBearing = 301, kBox = 211, kFlour = 101, kGrease = 312;
// Demo payment conditions.
constexpr int kThirtySixtyNinety = 4, kThirtyDays = 2, kCash = 1;
constexpr int kDollar = 2;

// Works as the user ANA, not as the owner. Each test keeps its PurchaseFlow as a local that
// borrows session_, so the flow is gone before the session is.
class PurchaseWorkflowTest : public DemoDatabaseTest {
  protected:
    void SetUp() override { session_ = loginAs("ANA"); }

    db::Value value(const std::string& sql, const std::vector<db::Value>& binds = {}) {
        return session_->queryValue(sql, binds);
    }

    std::int64_t count(const std::string& fromWhere, const std::vector<db::Value>& binds) {
        return value("SELECT COUNT(*) FROM " + fromWhere, binds).asInteger();
    }

    // Everything the purchasing routines write, as one text.
    std::string snapshot() {
        // One aggregate row per table, over all processes, so a change outside the tested one
        // shows too. SUM(VENCEDOR * id) tells which participants won and not just how many: moving
        // a mark from id 7 to id 9 moves the sum by 2. Dates cannot be summed, hence the due dates
        // as days from today.
        std::string text;
        for (const char* sql :
             {"SELECT COUNT(*), SUM(VENCEDOR * ID_COTACAO_COMPRA_FORNECEDOR), SUM(QUANTIDADE), "
              "SUM(VALOR_TOTAL) FROM ZEVRA_MAT.COTACAO_COMPRA_MATERIAL",
              "SELECT COUNT(*), SUM(ORDEM) FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR",
              "SELECT COUNT(*), SUM(VALOR_TOTAL), SUM(PRAZO_ENTREGA) FROM ZEVRA_MAT.ORDEM_COMPRA",
              "SELECT COUNT(*), SUM(QUANTIDADE) FROM ZEVRA_MAT.ITEM_COMPRA",
              "SELECT COUNT(*), SUM(VALOR_PARCELA), SUM(DATA_VENCIMENTO - TRUNC(SYSDATE)) FROM "
              "ZEVRA_MAT.PAGAMENTO_COMPRA",
              "SELECT COUNT(ID_ITEM_COMPRA) FROM ZEVRA_MAT.SOLICITACAO_COMPRA",
              "SELECT COUNT(*), SUM(DECODE(SITUACAO, 'E', NUMERO_PROCESSO, 0)) FROM "
              "ZEVRA_MAT.PROCESSO_COMPRA"}) {
            // An aggregate without GROUP BY returns exactly one row, so at(0) is there even for an
            // empty table.
            const auto result = session_->query(sql);
            for (const auto& cell : result.at(0))
                text += shown(cell) + " ";
        }
        return text;
    }

    // Two participants with the bearings and the boxes, 10 of each, to quote.
    static std::pair<std::int64_t, std::int64_t> quoteBearingsAndBoxes(PurchaseFlow& flow,
                                                                       int first, int second) {
        // Braces fix the evaluation from left to right, so first gets position 1 and second
        // position 2; as arguments in parentheses the calls could run in either order. Both join
        // before the requests because "M" makes rows for the participants already there.
        const auto ids = std::pair{flow.addParticipant(first), flow.addParticipant(second)};
        for (int material : {kBearing, kBox}) {
            flow.bindRequest(material, 10, "UN");
            flow.generate("M", material);
        }
        return ids;
    }

    std::unique_ptr<db::Session> session_;
};

TEST_F(PurchaseWorkflowTest, OneProcessFromItsRequestsToReleasedOrdersAndBack) {
    PurchaseFlow flow(*session_);
    EXPECT_EQ(flow.situation(), 1) << "a new process is pending";

    // Two participants, then the requests: each bound request makes its material's rows.
    const auto dealer = flow.addParticipant(kDealer);
    // The importer quotes in dollars, so its offers must be converted before they can be compared.
    const auto importer = flow.addParticipant(kImporter, kDollar);
    flow.bindRequest(kBearing, 4, "PC");
    flow.bindRequest(kBearing, 6, "PC");
    // One call after both requests: 4 + 6 = 10 PC end in a single row per participant.
    flow.generate("M", kBearing);
    flow.bindRequest(kBox, 250, "UN");
    flow.generate("M", kBox);
    flow.bindRequest(kFlour, 3000, "KG");
    flow.generate("M", kFlour);
    flow.bindRequest(kGrease, 20, "KG");
    flow.generate("M", kGrease);
    // Later participants get a row for every material of the process.
    const auto mill = flow.addParticipant(kMill);
    // Eight rows exist by now, two participants by four materials; the mill and the packaging
    // plant add four each to make 16.
    flow.generate("F", mill);
    const auto packaging = flow.addParticipant(kPackaging);
    flow.generate("F", packaging);
    // A participant id that does not exist adds nothing, and generating the bearings again adds no
    // second row: the count below stays 16.
    flow.generate("F", 999999);
    flow.generate("M", kBearing);

    const std::string rows =
        "ZEVRA_MAT.COTACAO_COMPRA_MATERIAL CM JOIN ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF "
        "ON CF.ID_COTACAO_COMPRA_FORNECEDOR = CM.ID_COTACAO_COMPRA_FORNECEDOR "
        "WHERE CF.ID_COTACAO_COMPRA = :1";
    EXPECT_EQ(count(rows, {flow.quotation()}), 16) << "four participants × four materials";
    // NVL2 shows whether the row is tied to a supplier's contract without fixing the contract
    // item's id in the test.
    auto row = [&](std::int64_t participant, int material) {
        return session_->query(
            "SELECT CODIGO_UNIDADE_MEDIDA, QUANTIDADE, QUANTIDADE_COMPRA, VALOR_UNITARIO, "
            "VALOR_TOTAL, PRAZO_ENTREGA, NVL2(ID_CONTRATO_FORNECEDOR_ITEM, 'contrato', '-') "
            "FROM ZEVRA_MAT.COTACAO_COMPRA_MATERIAL "
            "WHERE ID_COTACAO_COMPRA_FORNECEDOR = :1 AND CODIGO_MATERIAL = :2",
            {participant, material});
    };
    auto text = [&](std::int64_t participant, int material) {
        std::string t;
        // The lambda returns its result by value, so it gets a name that keeps the row alive while
        // the loop runs over its cells.
        const auto found = row(participant, material);
        for (const auto& cell : found.at(0))
            t += shown(cell) + " ";
        return t;
    };
    EXPECT_EQ(text(dealer, kBearing), "PC 10 10 0 0 0 - ") << "two requests, one row";
    EXPECT_EQ(text(importer, kBox), "FD 10 10 0 0 0 - ") << "250 UN are 10 FD of 25";
    EXPECT_EQ(text(dealer, kFlour), "SC 60 60 0 0 0 - ");
    // The other rows wait at price 0 for an offer, while the contract fills this one: 2.31 × 50 =
    // 115.50 a SC, and 60 × 115.50 = 6930.
    EXPECT_EQ(text(mill, kFlour), "SC 60 60 115.5 6930 5 contrato ")
        << "the contract's 2.31 a KG is 115.50 a SC, its 5 days";

    // Prices: the dealer's 100.00 beats the packaging plant's 125.00 for the bearings and the
    // importer's 30 dollars, fewer units of a dearer currency; nobody is homologated for the
    // grease; the dealer's cheaper flour is not homologated.
    const double dollar =
        value("SELECT ZEVRA_FIN.VALOR_INDICE(2, TRUNC(SYSDATE)) FROM DUAL").asReal();
    // Guards the premise of the expected winners: at a rate of 3.33 or less the importer's 30
    // dollars would cost less than the dealer's 100.00. ASSERT ends the test here instead of
    // letting later checks fail for that reason.
    ASSERT_GT(dollar * 30, 100.0);
    struct Price {
        std::int64_t participant;
        int material;
        double unitPrice;
    };
    // The boxes total 125, 110 and 100 for the dealer, the mill and the packaging plant. The
    // importer's boxes get no price and stay at 0, which must not win as the lowest. For the flour
    // the dealer's 60 × 50 = 3000 lies under the mill's 6930, so homologation and not price has to
    // decide.
    for (const Price& p : std::vector<Price>{{dealer, kBearing, 10},
                                             {importer, kBearing, 3},
                                             {packaging, kBearing, 12.5},
                                             {dealer, kBox, 12.5},
                                             {mill, kBox, 11},
                                             {packaging, kBox, 10},
                                             {dealer, kFlour, 50},
                                             {dealer, kGrease, 2},
                                             {importer, kGrease, 1}})
        flow.price(p.participant, p.material, p.unitPrice);
    // Terms: payment condition and delivery days.
    for (auto [participant, condition, days] :
         {std::tuple{dealer, kThirtySixtyNinety, 10}, std::tuple{importer, kCash, 30},
          std::tuple{mill, kCash, 5}, std::tuple{packaging, kThirtyDays, 7}})
        flow.close(participant, condition, days);

    flow.determineWinners();
    // Lists the winners as bearings, boxes, flour and grease, the order in which expected is
    // written.
    const auto marks = [&] {
        return std::vector<std::vector<std::int64_t>>{flow.winners(kBearing), flow.winners(kBox),
                                                      flow.winners(kFlour), flow.winners(kGrease)};
    };
    using Marks = std::vector<std::vector<std::int64_t>>;
    // The empty last list is a result of its own: the grease has two offers and still no winner,
    // and that stops neither the determination nor the closing later.
    const Marks expected = {{kDealer}, {kPackaging}, {kMill}, {}};
    EXPECT_EQ(marks(), expected);
    EXPECT_EQ(flow.situation(), 1);
    EXPECT_EQ(PurchaseFlow::refusal([&] { flow.determineWinners(); }), 20111)
        << "winners are determined once";
    // Cancelling lifts the 20111 refusal along with the marks, so the next determination passes.
    flow.cancelWinners();
    EXPECT_EQ(marks(), (Marks{{}, {}, {}, {}}));
    flow.determineWinners();
    EXPECT_EQ(marks(), expected) << "a second determination marks the same";

    // The buyer gives the boxes to the mill, then splits them between the mill and the
    // packaging plant (6 and 4 FD), as the winner dialogs do.
    const std::string change =
        "ZEVRA_MAT.PKG_COTACAO_COMPRA_MATERIAL.MUDAR_VENCEDOR(:1, :2, :3, :4)";
    // Three spaces do not pass for a reason: the justification must hold something besides blanks.
    EXPECT_EQ(PurchaseFlow::refusal([&] {
                  flow.call(change, {flow.quotation(), mill, kBox, "   "});
              }),
              20115);
    // The change moves the mark: the packaging plant, which had won the boxes, no longer stands in
    // the list.
    flow.call(change, {flow.quotation(), mill, kBox, "Entrega mais confiável na região."});
    EXPECT_EQ(flow.winners(kBox), (std::vector<std::int64_t>{kMill}));
    EXPECT_EQ(value("SELECT JUSTIFICATIVA_VENCEDOR FROM ZEVRA_MAT.COTACAO_COMPRA_MATERIAL "
                    "WHERE ID_COTACAO_COMPRA_FORNECEDOR = :1 AND CODIGO_MATERIAL = :2",
                    {mill, kBox})
                  .text(),
              "Entrega mais confiável na região.");

    const std::string add = "ZEVRA_MAT.PKG_COTACAO_COMPRA_MATERIAL.ADICIONAR_VENCEDOR(:1, :2, :3)";
    // ADICIONAR_VENCEDOR reads the winners from this table under key 0, so rows already there
    // could be taken for winners; emptied, it brings the refusal 20114.
    session_->execute("DELETE FROM ZEVRA.CLAUSULA_IN");
    EXPECT_EQ(PurchaseFlow::refusal([&] {
                  flow.call(add, {flow.quotation(), kBox, "Dividir a compra das caixas."});
              }),
              20114)
        << "no winner in key 0";
    // The rows under key 2 must be passed over: were the key ignored, the dealer and the importer
    // would win the boxes as well.
    for (auto [key, participant] : {std::pair{0, mill}, {0, packaging}, {2, dealer}, {2, importer}})
        session_->execute("INSERT INTO ZEVRA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (:1, :2)",
                          {key, participant});
    // The split is written on the quotation rows before the closing, because the order items take
    // their quantity from here: 6 FD at 11 make 66 and 4 FD at 10 make 40.
    session_->execute(
        "UPDATE ZEVRA_MAT.COTACAO_COMPRA_MATERIAL SET QUANTIDADE = CASE "
        "ID_COTACAO_COMPRA_FORNECEDOR WHEN :1 THEN 6 ELSE 4 END "
        "WHERE ID_COTACAO_COMPRA_FORNECEDOR IN (:1, :2) AND CODIGO_MATERIAL = :3",
        {mill, packaging, kBox});
    flow.call(add, {flow.quotation(), kBox, "Dividir a compra das caixas."});
    EXPECT_EQ(flow.winners(kBox), (std::vector<std::int64_t>{kMill, kPackaging}));

    // Closing: one order per winning supplier.
    flow.closeIntoOrders();
    // The orders are undecided, which would give 2, but the process is not yet in 'E', so the
    // expression falls to 1.
    EXPECT_EQ(flow.situation(), 1) << "orders not yet released";
    const std::vector<db::Value> process = {flow.year(), flow.number()};
    // Dealer, mill and packaging plant; the importer won nothing and gets no order.
    EXPECT_EQ(count("ZEVRA_MAT.ORDEM_COMPRA WHERE ANO_PROCESSO = :1 AND NUMERO_PROCESSO = :2 "
                    "AND APROVADO IS NULL AND ENVIADA = 0",
                    process),
              3);
    // Keyed by their numbers, as direct orders are, so the demo's direct orders never hold
    // the sequential key a new order takes; each keeps its participant's payment condition.
    EXPECT_EQ(count("ZEVRA_MAT.ORDEM_COMPRA O WHERE O.ANO_PROCESSO = :1 AND O.NUMERO_PROCESSO = :2 "
                    "AND O.SEQUENCIAL_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA "
                    "AND O.ID_CONDICAO_PAGAMENTO_COMPRA = (SELECT CF.ID_CONDICAO_PAGAMENTO_COMPRA "
                    "FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF JOIN ZEVRA_MAT.COTACAO_COMPRA C "
                    "ON C.ID_COTACAO_COMPRA = CF.ID_COTACAO_COMPRA WHERE C.ANO_PROCESSO = "
                    "O.ANO_PROCESSO AND C.NUMERO_PROCESSO = O.NUMERO_PROCESSO "
                    "AND CF.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR)",
                    process),
              3);
    // One stretch per item, ended by a bar: material, unit, quantity, received, total, approved.
    // Sorting by material keeps the text the same from run to run.
    auto orderItems = [&](int supplier) {
        std::string t;
        for (const auto& r : session_->query(
                 "SELECT I.CODIGO_MATERIAL, I.CODIGO_UNIDADE_MEDIDA, I.QUANTIDADE, "
                 "I.QUANTIDADE_RECEBIDA, I.VALOR_TOTAL, I.APROVADO "
                 "FROM ZEVRA_MAT.ORDEM_COMPRA O JOIN ZEVRA_MAT.ITEM_COMPRA I "
                 "ON I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = "
                 "O.NUMERO_ORDEM_COMPRA WHERE O.ANO_PROCESSO = :1 AND O.NUMERO_PROCESSO = :2 "
                 "AND O.CODIGO_FORNECEDOR = :3 ORDER BY I.CODIGO_MATERIAL",
                 {flow.year(), flow.number(), supplier})) {
            for (const auto& cell : r)
                t += shown(cell) + " ";
            t += "| ";
        }
        return t;
    };
    EXPECT_EQ(orderItems(kDealer), "301 PC 10 0 100 1 | ");
    EXPECT_EQ(orderItems(kMill), "101 SC 60 0 6930 1 | 211 FD 6 0 66 1 | ");
    EXPECT_EQ(orderItems(kPackaging), "211 FD 4 0 40 1 | ") << "each winner its own share";

    // The dealer's 100.00 in three instalments of 33.33 %, due 30/60/90 days after the
    // delivery forecast, moved to business days.
    const auto instalments = session_->query(
        "SELECT P.VALOR_PARCELA, "
        "CASE WHEN P.DATA_VENCIMENTO = ZEVRA_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO(1, "
        "O.PREVISAO_ENTREGA + F.DIAS) THEN 'ok' ELSE 'wrong day' END "
        "FROM ZEVRA_MAT.PAGAMENTO_COMPRA P JOIN ZEVRA_MAT.FORMA_PAGAMENTO F "
        "ON F.CODIGO_FORMA_PAGAMENTO = P.CODIGO_FORMA_PAGAMENTO JOIN ZEVRA_MAT.ORDEM_COMPRA O "
        "ON O.ANO_PROCESSO = P.ANO_PROCESSO AND O.NUMERO_PROCESSO = P.NUMERO_PROCESSO "
        "AND O.CODIGO_FORNECEDOR = P.CODIGO_FORNECEDOR "
        "WHERE P.ANO_PROCESSO = :1 AND P.NUMERO_PROCESSO = :2 AND P.CODIGO_FORNECEDOR = :3 "
        "ORDER BY P.DATA_VENCIMENTO",
        {flow.year(), flow.number(), kDealer});
    ASSERT_EQ(instalments.size(), 3u);
    // Three times 33.33 makes 99.99; the last instalment takes the missing cent, so the sum is
    // 100.00.
    EXPECT_EQ(
        shown(instalments[0][0]) + " " + shown(instalments[1][0]) + " " + shown(instalments[2][0]),
        "33.33 33.33 33.34");
    for (const auto& instalment : instalments)
        EXPECT_EQ(instalment[1].text(), "ok");
    // Looks for orders whose total differs from the sum of their instalments, which are matched by
    // process and supplier.
    EXPECT_EQ(count("ZEVRA_MAT.ORDEM_COMPRA O WHERE O.ANO_PROCESSO = :1 AND O.NUMERO_PROCESSO "
                    "= :2 AND O.VALOR_TOTAL <> (SELECT SUM(P.VALOR_PARCELA) FROM "
                    "ZEVRA_MAT.PAGAMENTO_COMPRA P WHERE P.ANO_PROCESSO = O.ANO_PROCESSO AND "
                    "P.NUMERO_PROCESSO = O.NUMERO_PROCESSO AND P.CODIGO_FORNECEDOR = "
                    "O.CODIGO_FORNECEDOR)",
                    process),
              0)
        << "every order's instalments add up to its total";
    // Requests: the bearings' two to the dealer's item, the boxes' to the mill's (the first
    // of its two winners).
    EXPECT_EQ(count("ZEVRA_MAT.SOLICITACAO_COMPRA S JOIN ZEVRA_MAT.ITEM_COMPRA I ON "
                    "I.ID_ITEM_COMPRA = S.ID_ITEM_COMPRA AND I.CODIGO_MATERIAL = "
                    "S.CODIGO_MATERIAL WHERE S.ANO_PROCESSO = :1 AND S.NUMERO_PROCESSO = :2",
                    process),
              4)
        << "the grease's request has no item";
    // While orders exist, neither a second closing nor a cancelling of the winners passes.
    EXPECT_EQ(PurchaseFlow::refusal([&] { flow.closeIntoOrders(); }), 20112);
    EXPECT_EQ(PurchaseFlow::refusal([&] { flow.cancelWinners(); }), 20112);

    // Changed terms reach the open orders.
    session_->execute(
        "UPDATE ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR SET PRAZO_ENTREGA = 20, "
        "ID_CONDICAO_PAGAMENTO_COMPRA = :1 WHERE ID_COTACAO_COMPRA_FORNECEDOR = :2",
        {kThirtyDays, dealer});
    // The update above touches only the quotation; this call carries the new terms to the orders
    // and their instalments.
    flow.changeOrders();
    // Reads as days agreed, days from issue to forecast, number of instalments and their sum: the
    // three of 30/60/90 days have given way to one of 100.
    EXPECT_EQ(value("SELECT PRAZO_ENTREGA || ' ' || (PREVISAO_ENTREGA - DATA_EMISSAO) || ' ' || "
                    "(SELECT COUNT(*) || ' ' || SUM(VALOR_PARCELA) FROM ZEVRA_MAT.PAGAMENTO_COMPRA "
                    "P WHERE P.ANO_PROCESSO = O.ANO_PROCESSO AND P.NUMERO_PROCESSO = "
                    "O.NUMERO_PROCESSO AND P.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR) FROM "
                    "ZEVRA_MAT.ORDEM_COMPRA O WHERE O.ANO_PROCESSO = :1 AND O.NUMERO_PROCESSO = "
                    ":2 AND O.CODIGO_FORNECEDOR = :3",
                    {flow.year(), flow.number(), kDealer})
                  .text(),
              "20 20 1 100");

    // Release puts the process in 'E'; with undecided orders that makes 2.
    flow.release();
    EXPECT_EQ(flow.situation(), 2);
    // The approvers reject every order; released again, they await approval again.
    session_->execute(
        "UPDATE ZEVRA_MAT.ORDEM_COMPRA SET APROVADO = 'N' WHERE ANO_PROCESSO = :1 AND "
        "NUMERO_PROCESSO = :2",
        process);
    // 4 asks for every order to be rejected, and it comes before 2 in the expression.
    EXPECT_EQ(flow.situation(), 4);
    // Back to 2 means that release cleared the 'N', since that branch needs an order with APROVADO
    // NULL.
    flow.release();
    EXPECT_EQ(flow.situation(), 2);

    flow.undoClosing();
    EXPECT_EQ(flow.situation(), 1);
    // Counts are never negative, so a sum of 0 proves that each of the three is 0.
    EXPECT_EQ(
        count("ZEVRA_MAT.ORDEM_COMPRA WHERE ANO_PROCESSO = :1 AND NUMERO_PROCESSO = :2", process) +
            count("ZEVRA_MAT.PAGAMENTO_COMPRA WHERE ANO_PROCESSO = :1 AND "
                  "NUMERO_PROCESSO = :2",
                  process) +
            count("ZEVRA_MAT.SOLICITACAO_COMPRA WHERE ANO_PROCESSO = :1 AND "
                  "NUMERO_PROCESSO = :2 AND ID_ITEM_COMPRA IS NOT NULL",
                  process),
        0)
        << "orders, instalments and links gone";
    EXPECT_EQ(flow.winners(kBox), (std::vector<std::int64_t>{kMill, kPackaging}))
        << "the winners stay";
    // All four bids stay closed, so the process can go into orders again without a new call of
    // close, as the last step does.
    EXPECT_EQ(count("ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR WHERE ID_COTACAO_COMPRA = :1 AND "
                    "ENCERRADA = 1",
                    {flow.quotation()}),
              4);
    EXPECT_EQ(PurchaseFlow::refusal([&] { flow.undoClosing(); }), 20117);

    flow.closeIntoOrders();
    flow.release();
    EXPECT_EQ(flow.situation(), 2) << "closed and released again";
}

TEST_F(PurchaseWorkflowTest, TiesGoToTheShorterDeliveryThenToTheEarlierParticipant) {
    PurchaseFlow flow(*session_);
    // The dealer takes position 1 and the packaging plant position 2, which decides the boxes
    // below.
    const auto [first, second] = quoteBearingsAndBoxes(flow, kDealer, kPackaging);
    // The bearings' prices are equal, and 3 days beat 10 although the dealer stands first. For the
    // boxes price and days are both equal, so the position decides.
    flow.price(first, kBearing, 5, 10);
    flow.price(second, kBearing, 5, 3);
    flow.price(first, kBox, 5, 3);
    flow.price(second, kBox, 5, 3);
    // "N" leaves out the currency conversion; both quote in the same currency. Neither bid was
    // closed, so the determination does not depend on that.
    flow.determineWinners("N");
    EXPECT_EQ(flow.winners(kBearing), (std::vector<std::int64_t>{kPackaging}));
    EXPECT_EQ(flow.winners(kBox), (std::vector<std::int64_t>{kDealer}));
}

TEST_F(PurchaseWorkflowTest, RemovingAParticipantRenumbersTheOthersInTheirOrder) {
    PurchaseFlow flow(*session_);
    const auto admin = db::Session::openAsOwner(path_);
    // With positions unique per quotation, a renumbering that lets two participants share one
    // fails. Once position 2 is gone, 3 has to move to 2 before 4 can take 3, or all have to move
    // in one statement.
    admin->execute(
        "CREATE UNIQUE INDEX ZEVRA_MAT.UX_TESTE_ORDEM ON "
        "ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR (ID_COTACAO_COMPRA, ORDEM)");
    std::vector<std::int64_t> ids;
    for (int supplier : {kDealer, kImporter, kMill, kPackaging})
        ids.push_back(flow.addParticipant(supplier));
    session_->execute(
        "DELETE FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR "
        "WHERE ID_COTACAO_COMPRA_FORNECEDOR = :1",
        {ids[1]});
    flow.call("ZEVRA_MAT.PKG_COTACAO_COMPRA_FORNECEDOR.REORGANIZA_ORDEM(:1)", {flow.quotation()});
    std::vector<std::int64_t> order;
    for (const auto& r : session_->query("SELECT CODIGO_FORNECEDOR FROM "
                                         "ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR WHERE "
                                         "ID_COTACAO_COMPRA = :1 ORDER BY ORDEM",
                                         {flow.quotation()}))
        order.push_back(r[0].asInteger());
    EXPECT_EQ(order, (std::vector<std::int64_t>{kDealer, kMill, kPackaging}));
    // The order alone would also hold with positions 1, 3 and 4; a highest of 3 for three
    // participants shows that the gap is closed.
    EXPECT_EQ(value("SELECT MAX(ORDEM) FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR WHERE "
                    "ID_COTACAO_COMPRA = :1",
                    {flow.quotation()})
                  .asInteger(),
              3);
}

TEST_F(PurchaseWorkflowTest, ARollbackAfterAnyRoutineLeavesTheDatabaseAsItWas) {
    PurchaseFlow flow(*session_);
    const auto dealer = flow.addParticipant(kDealer);
    const auto mill = flow.addParticipant(kMill);
    flow.bindRequest(kBearing, 10, "PC");
    flow.generate("M", kBearing);
    flow.price(dealer, kBearing, 10);
    flow.price(mill, kBearing, 12);
    flow.close(dealer, kThirtySixtyNinety, 10);
    flow.close(mill, kCash, 5);
    // Bound but not generated: this leaves the first step rows to make.
    flow.bindRequest(kBox, 100, "UN");

    struct Step {
        const char* name;
        std::function<void()> run;
    };
    // The sequence is a working order: each step needs the state the ones before it left, from
    // winners to orders and back. The lambdas reach flow by reference and run twice each.
    const std::vector<Step> steps = {
        {"gera_cotacao_material", [&] { flow.generate("M", kBox); }},
        {"apurar_vencedor", [&] { flow.determineWinners(); }},
        {"mudar_vencedor",
         [&] {
             // The dealer won with 100 against the mill's 120, so this call does move a mark.
             flow.call("ZEVRA_MAT.PKG_COTACAO_COMPRA_MATERIAL.MUDAR_VENCEDOR(:1, :2, :3, :4)",
                       {flow.quotation(), mill, kBearing, "Prazo de entrega menor."});
         }},
        {"gerar_ordem_compra", [&] { flow.closeIntoOrders(); }},
        {"alterar_ordem_compra",
         [&] {
             // The 7 days are added to what stands there, so each run has something to change; the
             // rollback takes back the first, and the dealer's 10 days end at 17.
             session_->execute(
                 "UPDATE ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR SET PRAZO_ENTREGA = "
                 "PRAZO_ENTREGA + 7, ID_CONDICAO_PAGAMENTO_COMPRA = :1",
                 {kThirtySixtyNinety});
             flow.changeOrders();
         }},
        {"liberar_ordem_compra", [&] { flow.release(); }},
        {"excluir_ordem_compra", [&] { flow.undoClosing(); }},
        {"cancelar_apuracao_vencedor", [&] { flow.cancelWinners(); }},
    };
    for (const Step& step : steps) {
        const std::string before = snapshot();
        // The first run is inside a transaction so that it can be taken back; the second, below,
        // has none, and its work stays for the next step.
        session_->startTransaction();
        step.run();
        // Guards against an idle step: if the routine did nothing, the comparison after the
        // rollback would hold without proving anything.
        EXPECT_NE(snapshot(), before) << step.name << " changes something to undo";
        session_->rollback();
        EXPECT_EQ(snapshot(), before) << step.name;
        step.run();  // the chain goes on from the step's work
    }
}

TEST_F(PurchaseWorkflowTest, AFailingCallLeavesNothingOfItsOwn) {
    PurchaseFlow flow(*session_);
    const auto [dealer, mill] = quoteBearingsAndBoxes(flow, kDealer, kMill);
    // Each participant prices one material, so each wins one and the closing has two orders to
    // write.
    flow.price(dealer, kBearing, 10);
    flow.price(mill, kBox, 10);
    flow.close(dealer, kThirtyDays, 10);
    flow.close(mill, kCash, 5);
    flow.determineWinners();
    // The second order fails half-way (its item has lost its unit), after the first order
    // was written: the whole call is undone, inside the caller's transaction too.
    session_->execute(
        "UPDATE ZEVRA_MAT.COTACAO_COMPRA_MATERIAL SET CODIGO_UNIDADE_MEDIDA = "
        "NULL WHERE ID_COTACAO_COMPRA_FORNECEDOR = :1",
        {mill});
    // Taken after the unit was removed, so a difference from here on can only be the work of the
    // closing.
    const std::string before = snapshot();
    session_->startTransaction();
    EXPECT_NE(PurchaseFlow::refusal([&] { flow.closeIntoOrders(); }), 0);
    // Compared before the rollback, so the call itself must have taken back its first order.
    EXPECT_EQ(snapshot(), before);
    session_->rollback();
    // The same failure without an open transaction, where no rollback by the caller could clear up
    // after it.
    EXPECT_NE(PurchaseFlow::refusal([&] { flow.closeIntoOrders(); }), 0);
    EXPECT_EQ(snapshot(), before) << "outside a transaction";

    // A payment condition without instalments is refused before anything is written.
    session_->execute(
        "INSERT INTO ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA (ID_CONDICAO_PAGAMENTO_COMPRA, "
        "DESCRICAO) VALUES (999, 'Sem parcelas')");
    // The mill's item still lacks its unit, so 20116 also shows that the condition is looked at
    // before that item.
    session_->execute(
        "UPDATE ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR SET "
        "ID_CONDICAO_PAGAMENTO_COMPRA = 999 WHERE ID_COTACAO_COMPRA_FORNECEDOR = :1",
        {mill});
    EXPECT_EQ(PurchaseFlow::refusal([&] { flow.closeIntoOrders(); }), 20116);
    // No closing has passed, so there is no order to release.
    EXPECT_EQ(PurchaseFlow::refusal([&] { flow.release(); }), 20117);
    // 'X' is neither "M" nor "F"; it is refused with the same code as the payment condition
    // without instalments.
    EXPECT_EQ(PurchaseFlow::refusal([&] {
                  flow.call(
                      "ZEVRA_MAT.PKG_COTACAO_COMPRA_MATERIAL.GERA_COTACAO_MATERIAL(:1, "
                      "'X', 1)",
                      {flow.quotation()});
              }),
              20116);
    // -1 stands for a quotation that does not exist. The values are written into the text, so
    // there is nothing to bind.
    EXPECT_EQ(PurchaseFlow::refusal([&] {
                  flow.call("ZEVRA_MAT.PKG_COTACAO_COMPRA.APURAR_VENCEDOR(-1, SYSDATE, 'N')", {});
              }),
              20110);
}

}  // namespace
