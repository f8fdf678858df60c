// The closing of a purchase where money is at stake, through the stored routines the purchasing
// windows call on the demo company: taxes quoted as amounts reach the order to the cent, the
// winners' shares must add up, an undo after an approval is refused whole, one homologation
// rule decides a BRC item, and two sessions racing on one process never make its orders twice
// nor orders that disagree with the winner marks.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "demo_fixture.h"
#include "purchase_flow.h"

namespace {

// Demo suppliers and materials, as in purchase_workflow_test.cpp.
constexpr int kDealer = 1005, kMill = 1001, kPackaging = 1002;
constexpr int kBearing = 301, kBox = 211, kFlour = 101;
constexpr int kThirtySixtyNinety = 4, kCash = 1;

class PurchaseClosingTest : public DemoDatabaseTest {
  protected:
    void SetUp() override { session_ = loginAs("ANA"); }

    db::Value value(const std::string& sql, const std::vector<db::Value>& binds = {}) {
        return session_->queryValue(sql, binds);
    }

    // The participant's item as the pivot writes it back with taxes typed as amounts ("$").
    void priceWithTaxAmounts(std::int64_t participant, int material, double unitPrice, double ipi,
                             double icms) {
        session_->execute(
            "UPDATE ZEVRA_MAT.COTACAO_COMPRA_MATERIAL\n"
            "   SET VALOR_UNITARIO = :1, TIPO_IMPOSTO = 'V', VALOR_IMPOSTO = :2,\n"
            "       PERCENTUAL_ICMS = :3,\n"
            "       VALOR_TOTAL = ROUND(QUANTIDADE_COMPRA * :1, 2) + :2 + :3\n"
            " WHERE ID_COTACAO_COMPRA_FORNECEDOR = :4 AND CODIGO_MATERIAL = :5",
            {unitPrice, ipi, icms, participant, material});
    }

    // Each order of the flow's process as "total | goods + IPI + ICMS as the closing window
    // computes them | sum of its instalments".
    std::vector<std::string> orderAmounts(const PurchaseFlow& flow) {
        std::vector<std::string> amounts;
        for (const auto& row : session_->query(
                 "SELECT O.VALOR_TOTAL,\n"
                 "       (SELECT SUM(I.VALOR_TOTAL)\n"
                 "               + SUM(ROUND(I.QUANTIDADE * I.VALOR_UNITARIO\n"
                 "                           * NVL(I.PERCENTUAL_ICMS, 0) / 100, 2))\n"
                 "          FROM ZEVRA_MAT.ITEM_COMPRA I\n"
                 "         WHERE I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA\n"
                 "           AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA) + O.IPI,\n"
                 "       (SELECT SUM(P.VALOR_PARCELA) FROM ZEVRA_MAT.PAGAMENTO_COMPRA P\n"
                 "         WHERE P.ANO_PROCESSO = O.ANO_PROCESSO\n"
                 "           AND P.NUMERO_PROCESSO = O.NUMERO_PROCESSO\n"
                 "           AND P.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR)\n"
                 "  FROM ZEVRA_MAT.ORDEM_COMPRA O\n"
                 " WHERE O.ANO_PROCESSO = :1 AND O.NUMERO_PROCESSO = :2\n"
                 " ORDER BY O.NUMERO_ORDEM_COMPRA",
                 {flow.year(), flow.number()}))
            amounts.push_back(shown(row[0]) + " | " + shown(row[1]) + " | " + shown(row[2]));
        return amounts;
    }

    std::int64_t orders(const PurchaseFlow& flow) {
        return value(
                   "SELECT COUNT(*) FROM ZEVRA_MAT.ORDEM_COMPRA WHERE ANO_PROCESSO = :1 "
                   "AND NUMERO_PROCESSO = :2",
                   {flow.year(), flow.number()})
            .asInteger();
    }

    // The dealer and the packaging plant quote 10 bearings, the dealer cheaper; both closed.
    std::pair<std::int64_t, std::int64_t> bearingsQuotedByTwo(PurchaseFlow& flow) {
        const auto dealer = flow.addParticipant(kDealer);
        const auto packaging = flow.addParticipant(kPackaging);
        flow.bindRequest(kBearing, 10, "PC");
        flow.generate("M", kBearing);
        flow.price(dealer, kBearing, 10);
        flow.price(packaging, kBearing, 12);
        flow.close(dealer, kThirtySixtyNinety, 10);
        flow.close(packaging, kCash, 5);
        return {dealer, packaging};
    }

    std::unique_ptr<db::Session> session_;
};

TEST_F(PurchaseClosingTest, TaxesQuotedAsAmountsReachTheOrderAndItsInstalmentsToTheCent) {
    struct Case {
        const char* name;
        double quantity, unitPrice, ipi, icms;
        const char* total;
    };
    const Case cases[] = {
        {"an ICMS of 100.00 on 7,104.00", 60, 118.40, 0, 100, "7204"},
        {"large amounts of both taxes", 1000, 1000, 98765.43, 123456.78, "1222222.21"},
        {"taxes far above the goods", 1, 0.07, 12.34, 0.01, "12.42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PurchaseFlow flow(*session_);
        const auto dealer = flow.addParticipant(kDealer);
        flow.bindRequest(kBearing, c.quantity, "PC");
        flow.generate("M", kBearing);
        priceWithTaxAmounts(dealer, kBearing, c.unitPrice, c.ipi, c.icms);
        flow.close(dealer, kThirtySixtyNinety, 10);
        flow.determineWinners();
        flow.closeIntoOrders();
        EXPECT_EQ(shown(value("SELECT VALOR_TOTAL FROM ZEVRA_MAT.COTACAO_COMPRA_MATERIAL "
                              "WHERE ID_COTACAO_COMPRA_FORNECEDOR = :1",
                              {dealer})),
                  c.total)
            << "as quoted";
        const std::string total = c.total;
        EXPECT_EQ(orderAmounts(flow),
                  std::vector<std::string>{total + " | " + total + " | " + total});
    }
}

// Two winners of the 10 bearings: their shares add up to what was requested, or to more when
// both carry the justification the winners dialog asks for a larger total.
TEST_F(PurchaseClosingTest, AnItemWithSeveralWinnersIsClosedOnlyWhenTheirSharesAddUp) {
    struct Case {
        const char* name;
        double dealerShare, packagingShare;
        bool justified;
        int refusal;
    };
    const Case cases[] = {
        {"each winner left with the whole quantity", 10, 10, false, 20114},
        {"shares short of the request", 4, 5, false, 20114},
        {"shares short of the request though justified", 4, 5, true, 20114},
        {"shares that add up", 6, 4, false, 0},
        {"a larger total with its justification", 6, 6, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PurchaseFlow flow(*session_);
        const auto [dealer, packaging] = bearingsQuotedByTwo(flow);
        flow.determineWinners();
        session_->execute(
            "UPDATE ZEVRA_MAT.COTACAO_COMPRA_MATERIAL SET VENCEDOR = 1,\n"
            "       QUANTIDADE = CASE ID_COTACAO_COMPRA_FORNECEDOR WHEN :1 THEN :2 ELSE :3 END,\n"
            "       JUSTIFICATIVA_QUANTIDADE = :4\n"
            " WHERE ID_COTACAO_COMPRA_FORNECEDOR IN (:1, :5)",
            {dealer, c.dealerShare, c.packagingShare,
             c.justified ? db::Value("Embalagem fechada de 6 unidades.") : db::Value(), packaging});
        std::string message;
        try {
            flow.closeIntoOrders();
        } catch (const db::OraError& e) {
            EXPECT_EQ(e.code(), c.refusal);
            message = e.what();
        }
        if (c.refusal == 0) {
            EXPECT_EQ(message, "");
            EXPECT_EQ(value("SELECT SUM(I.QUANTIDADE) FROM ZEVRA_MAT.ITEM_COMPRA I JOIN "
                            "ZEVRA_MAT.ORDEM_COMPRA O ON O.ANO_ORDEM_COMPRA = I.ANO_ORDEM_COMPRA "
                            "AND O.NUMERO_ORDEM_COMPRA = I.NUMERO_ORDEM_COMPRA "
                            "WHERE O.ANO_PROCESSO = :1 AND O.NUMERO_PROCESSO = :2",
                            {flow.year(), flow.number()})
                          .asReal(),
                      c.dealerShare + c.packagingShare);
            continue;
        }
        EXPECT_NE(message.find("material 301 - "), std::string::npos) << message;
        EXPECT_NE(message.find(" e a quantidade solicitada é 10 PC."), std::string::npos)
            << message;
        EXPECT_EQ(orders(flow), 0);
    }
}

TEST_F(PurchaseClosingTest, AnUndoAfterOneOfTheOrdersWasApprovedIsRefusedWithNothingDeleted) {
    PurchaseFlow flow(*session_);
    const auto [dealer, packaging] = bearingsQuotedByTwo(flow);
    flow.bindRequest(kBox, 250, "UN");
    flow.generate("M", kBox);
    flow.price(packaging, kBox, 2);
    flow.determineWinners("N");
    flow.closeIntoOrders();
    flow.release();
    ASSERT_EQ(orders(flow), 2);
    session_->execute(
        "UPDATE ZEVRA_MAT.ORDEM_COMPRA SET APROVADO = 'S', DATA_APROVADO = SYSDATE "
        "WHERE ANO_PROCESSO = :1 AND NUMERO_PROCESSO = :2 AND CODIGO_FORNECEDOR = :3",
        {flow.year(), flow.number(), kPackaging});
    const std::string approved =
        value(
            "SELECT ANO_ORDEM_COMPRA || '/' || NUMERO_ORDEM_COMPRA FROM ZEVRA_MAT.ORDEM_COMPRA "
            "WHERE ANO_PROCESSO = :1 AND NUMERO_PROCESSO = :2 AND APROVADO = 'S'",
            {flow.year(), flow.number()})
            .text();
    try {
        flow.undoClosing();
        ADD_FAILURE() << "undone";
    } catch (const db::OraError& e) {
        EXPECT_EQ(e.code(), 20112);
        EXPECT_NE(std::string(e.what()).find("a ordem de compra " + approved + " já foi aprovada"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(orders(flow), 2) << "the open order stays too";
    EXPECT_EQ(value("SELECT COUNT(*) FROM ZEVRA_MAT.PAGAMENTO_COMPRA WHERE ANO_PROCESSO = :1 "
                    "AND NUMERO_PROCESSO = :2",
                    {flow.year(), flow.number()})
                  .asInteger(),
              4);
    EXPECT_EQ(flow.situation(), 3) << "an order approved, none sent";
    // A rejected order does not hold the undo back.
    session_->execute(
        "UPDATE ZEVRA_MAT.ORDEM_COMPRA SET APROVADO = 'N' "
        "WHERE ANO_PROCESSO = :1 AND NUMERO_PROCESSO = :2",
        {flow.year(), flow.number()});
    flow.undoClosing();
    EXPECT_EQ(orders(flow), 0);
}

// The mill's homologation of raw materials runs until 165 days from now. A second one decides
// when it is the latest: suspended or not yet started, the mill holds no homologation and the
// flour (a BRC raw material) finds no winner; an older one suspended does not count.
TEST_F(PurchaseClosingTest, TheLatestHomologationDecidesWhoMayWinABrcItem) {
    struct Case {
        const char* name;
        int from, until;  // days from today
        int suspended;
        std::vector<std::int64_t> winners;
    };
    const Case cases[] = {
        {"a later homologation suspended", -1, 400, 1, {}},
        {"a later homologation that has not started", 1, 400, 0, {}},
        {"an earlier homologation suspended", -300, 10, 1, {kMill}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session_->execute(
            "DELETE FROM ZEVRA_MAT.BRC_HOMOLOG_FORNECEDOR WHERE OBSERVACAO = 'Segunda auditoria'");
        session_->execute(
            "INSERT INTO ZEVRA_MAT.BRC_HOMOLOG_FORNECEDOR (ID_HOMOLOG_FORNECEDOR, "
            "CODIGO_FORNECEDOR, DATA_INICIAL, DATA_FINAL, SUSPENSA, OBSERVACAO) "
            "VALUES (ZEVRA_MAT.SQ_BRC_HOMOLOG_FORNECEDOR.NEXTVAL, :1, TRUNC(SYSDATE) + :2, "
            "TRUNC(SYSDATE) + :3, :4, 'Segunda auditoria')",
            {kMill, c.from, c.until, c.suspended});
        session_->execute(
            "INSERT INTO ZEVRA_MAT.BRC_HOMOLOG_FORNEC_MATERIAL (ID_HOMOLOG_FORNEC_MATERIAL, "
            "ID_HOMOLOG_FORNECEDOR, ID_TIPO_MATERIAL_BRC) VALUES "
            "(ZEVRA_MAT.SQ_BRC_HOMOLOG_FORNEC_MATERIAL.NEXTVAL, "
            "ZEVRA_MAT.SQ_BRC_HOMOLOG_FORNECEDOR.CURRVAL, 1)");
        PurchaseFlow flow(*session_);
        const auto mill = flow.addParticipant(kMill);
        flow.bindRequest(kFlour, 100, "KG");
        flow.generate("M", kFlour);
        flow.price(mill, kFlour, 2);
        flow.close(mill, kCash, 5);
        flow.determineWinners("N");
        EXPECT_EQ(flow.winners(kFlour), c.winners);
        EXPECT_EQ(value("SELECT COUNT(*) FROM ZEVRA_MAT.V_BRC_HOMOLOGACAO_VIGENTE "
                        "WHERE CODIGO_FORNECEDOR = :1",
                        {kMill})
                      .asInteger(),
                  static_cast<std::int64_t>(c.winners.size()));
    }
}

// Another buyer's session on the same file; its calls commit at once.
class RacingSessionsTest : public PurchaseClosingTest {
  protected:
    // Both calls start while a third session holds the write lock, each in a thread of its
    // own outside any transaction; the lock is released once both have begun, so both have
    // read what they check before either may write. The ORA code of each (0: it succeeded).
    std::pair<int, int> race(const std::function<void(PurchaseFlow&)>& first,
                             const std::function<void(PurchaseFlow&)>& second, PurchaseFlow& flow) {
        auto holder = loginAs("ANA");
        holder->startTransaction();
        int codes[2] = {-1, -1};
        auto run = [&](int index, const std::function<void(PurchaseFlow&)>& step) {
            auto session = loginAs("BRUNO");
            PurchaseFlow same = flow.sameProcessOn(*session);
            codes[index] = PurchaseFlow::refusal([&] { step(same); });
        };
        std::thread a(run, 0, first);
        std::thread b(run, 1, second);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        holder->commit();
        a.join();
        b.join();
        return {codes[0], codes[1]};
    }
};

TEST_F(RacingSessionsTest, TwoClosingsOfOnePurchaseMakeItsOrdersOnce) {
    PurchaseFlow flow(*session_);
    bearingsQuotedByTwo(flow);
    flow.determineWinners();
    const auto close = [](PurchaseFlow& f) { f.closeIntoOrders(); };
    const auto [first, second] = race(close, close, flow);
    EXPECT_EQ(first + second, 20112) << "one closes, the other finds its orders";
    EXPECT_EQ(orders(flow), 1);
}

// A winner changed while another buyer closes: whichever goes first, the order is the marked
// winner's, and the change after a closing is refused.
TEST_F(RacingSessionsTest, AWinnerChangedWhileTheOtherBuyerClosesAgreesWithTheOrders) {
    PurchaseFlow flow(*session_);
    const auto [dealer, packaging] = bearingsQuotedByTwo(flow);
    flow.determineWinners();
    ASSERT_EQ(flow.winners(kBearing), std::vector<std::int64_t>{kDealer});
    const auto change = [&](PurchaseFlow& f) {
        f.call("ZEVRA_MAT.PKG_COTACAO_COMPRA_MATERIAL.MUDAR_VENCEDOR(:1, :2, :3, :4)",
               {f.quotation(), packaging, kBearing, "Entrega mais rápida na obra."});
    };
    const auto close = [](PurchaseFlow& f) { f.closeIntoOrders(); };
    const auto [changed, closed] = race(change, close, flow);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(changed == 0 || changed == 20112) << changed;
    const std::vector<std::int64_t> ordered = {
        value("SELECT CODIGO_FORNECEDOR FROM ZEVRA_MAT.ORDEM_COMPRA WHERE ANO_PROCESSO = :1 "
              "AND NUMERO_PROCESSO = :2",
              {flow.year(), flow.number()})
            .asInteger()};
    EXPECT_EQ(flow.winners(kBearing), ordered);
    EXPECT_EQ(ordered.front(), changed == 0 ? kPackaging : kDealer);
}

}  // namespace
