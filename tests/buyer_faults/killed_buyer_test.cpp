// A buyer's program killed mid-save, on the demo database: the closing of a purchase (winners
// determined and orders made, with their items, instalments and the requests linked, in one
// transaction) killed once the orders are written, and a direct order killed between its
// items. Nothing of the save stays, nothing committed before it goes, the numbers the killed
// program drew are not given again, and the buyer's next login saves the same work whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "db/routines.h"
#include "demo_fixture.h"
#include "killed_buyer.h"
#include "purchase_flow.h"
#include "support/run_program.h"

namespace {

using buyer_faults::ChildSetting;

// Killed sets this for the child it starts. When it is empty the child cases skip themselves, so
// an ordinary run of the whole program does not kill itself.
constexpr const char* kDatabase = "ZV_KILLED_BUYER_DATABASE";
constexpr const char* kProcess = "ZV_KILLED_BUYER_PROCESS";  // "QUOTATION YEAR NUMBER"
// The routine that the child wraps with the kill. It has to be one that kCloseBlock calls, or the
// child would run on to its ADD_FAILURE.
constexpr const char* kClosing = "ZEVRA_MAT.PKG_COTACAO_COMPRA.GERAR_ORDEM_COMPRA";
// Takes the quotation, then the process year and number, in that order. The block has no COMMIT,
// so both steps stay in the transaction its caller opened, and a kill before the caller's commit
// undoes the winners along with the orders.
constexpr const char* kCloseBlock =
    "BEGIN ZEVRA_MAT.PKG_COTACAO_COMPRA.APURAR_VENCEDOR(:1, TRUNC(SYSDATE), 'S'); "
    "ZEVRA_MAT.PKG_COTACAO_COMPRA.GERAR_ORDEM_COMPRA(:2, :3); END;";
// Stored as the order's observation, which is how the last query of the direct order test finds
// the order again.
constexpr const char* kNote = "Pedido interrompido";
// What the killed direct order's program prints before its number.
constexpr const char* kDrew = "order number ";
// Demo suppliers, materials and payment conditions.
constexpr int kDealer = 1005, kPackaging = 1002;
// The box's 211 also stands as a literal in the item insert of SaveDirectOrder, as does the
// packaging supplier's 1002 in its header insert; a change here does not reach them.
constexpr int kBearing = 301, kBox = 211;
constexpr int kThirtySixtyNinety = 4, kCash = 1;

// A free function rather than a fixture method, because the child cases are plain TESTs that know
// the database only from their environment.
std::unique_ptr<db::Session> Login(const std::string& where) {
    auto session = db::Session::login(where, "ANA", support::demoPassword());
    session->setRole(database::kUserRole, support::rolePassword());
    return session;
}

// The direct order of the note: its header, then its items, in one transaction; `between`
// runs after the first item.
void SaveDirectOrder(db::Session& ana, const std::function<void(std::int64_t)>& between) {
    ana.startTransaction();
    // A number drawn from a sequence is not given back when the transaction is lost, so the order
    // saved after the kill must get a higher one.
    const std::int64_t number =
        ana.queryValue("SELECT ZEVRA_MAT.SQ_NUMERO_ORDEM_COMPRA.NEXTVAL FROM DUAL").asInteger();
    // The total of 36 is fixed before the items exist and matches the two written below: 10 * 1.5
    // = 15 and 14 * 1.5 = 21. A change to either quantity has to change it too.
    ana.execute(
        "INSERT INTO ZEVRA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
        "SEQUENCIAL_ORDEM_COMPRA, NUMERO_ORDEM, DIRETA, ORIGEM, ID_CATEGORIA_COMPRA_DIRETA, "
        "CODIGO_FORNECEDOR, CODIGO_EMPRESA, DATA_CRIACAO, DATA_EMISSAO, PREVISAO_ENTREGA, "
        "VALOR_TOTAL, CODIGO_INDICE, SEQUENCIAL_LOCAL_ENTREGA, OBSERVACAO, USUARIO_CRIACAO) "
        "SELECT EXTRACT(YEAR FROM SYSDATE), :1, :1, EXTRACT(YEAR FROM SYSDATE) || '/' || :1, 1, "
        "'C', 2, 1002, 1, SYSDATE, TRUNC(SYSDATE), TRUNC(SYSDATE) + 10, 36, 1, 1, :2, USER "
        "FROM DUAL",
        {number, std::string(kNote)});
    const auto item = [&](int quantity) {
        ana.execute(
            "INSERT INTO ZEVRA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, "
            "NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, TIPO_APLICACAO, "
            "QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL) SELECT ZEVRA_MAT.SQ_ITEM_COMPRA.NEXTVAL, "
            "EXTRACT(YEAR FROM SYSDATE), :1, 211, 'UN', 'E', :2, 1.5, :3 FROM DUAL",
            {number, quantity, quantity * 1.5});
    };
    item(10);
    // At this point the header and one item are written and uncommitted, so a kill here leaves the
    // database an order cut in half to discard.
    between(number);
    item(14);
    ana.commit();
}

// The parent's side of both scenarios: it starts a child case on its own database, waits for it to
// be killed, then reads what stayed through a separate owner session.
class KilledBuyerTest : public DemoDatabaseTest {
  protected:
    // Runs the child case and expects it killed; what it printed.
    std::string Killed(const std::string& test, std::vector<std::string> environment) {
        environment.push_back(std::string(kDatabase) + "=" + path_);
        const support::ProgramRun run = support::runOwnCase(test, environment);
        // The status is a wait status, so a child that skipped, failed or ended normally is told
        // apart from one killed by SIGKILL. The check does not stop the test, and the output is
        // still returned for the caller to parse.
        EXPECT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGKILL) << run.output;
        return run.output;
    }
    // Returns whatever single integer the query gives; the closing test also uses it to draw a
    // sequence number.
    std::int64_t Count(const std::string& sql, const std::vector<db::Value>& binds = {}) {
        return owner_->queryValue(sql, binds).asInteger();
    }

    // Opened while the test object is built, so path_ must already be set by the base class's
    // construction, before SetUp runs.
    std::unique_ptr<db::Session> owner_ = db::Session::openAsOwner(path_);
};

// The bearings quoted by the dealer, the boxes by the packaging supplier, both closed.
PurchaseFlow QuotedProcess(db::Session& ana) {
    PurchaseFlow flow(ana);
    const auto dealer = flow.addParticipant(kDealer);
    const auto packaging = flow.addParticipant(kPackaging);
    flow.bindRequest(kBearing, 12, "PC");
    flow.bindRequest(kBox, 250, "UN");
    flow.generate("M", kBearing);
    flow.generate("M", kBox);
    // Each supplier prices a different material, so each wins exactly one. That is where the two
    // orders with one item each, expected after the second closing, come from.
    flow.price(dealer, kBearing, 118.4);
    flow.price(packaging, kBox, 2);
    flow.close(dealer, kThirtySixtyNinety, 10);
    flow.close(packaging, kCash, 5);
    return flow;
}

// Runs the real closing in a process of its own, with the routine that makes the orders wrapped so
// that the process dies as soon as it has finished, before the commit below.
TEST(KilledBuyerChild, ClosesThePurchase) {
    const std::string where = ChildSetting(kDatabase);
    if (where.empty())
        GTEST_SKIP() << "run by KilledBuyerTest.AClosingKilledBeforeItsCommitLeavesNothing";
    database::registerRoutines();
    db::RoutineDef dies = *db::findRoutine(kClosing);
    // The capture copies the original body before the assignment replaces it, so the wrapper calls
    // the real routine and not itself. The return is there for the signature; SIGKILL cannot be
    // caught, so it is not reached.
    dies.body = [close = dies.body](db::Session& session, std::vector<db::Value>& args) {
        close(session, args);
        raise(SIGKILL);
        return db::Value();
    };
    // Registered under the same name, so the call inside kCloseBlock lands in the wrapper. This
    // happens in the child's memory, and the parent's second closing still runs the plain routine.
    db::registerRoutine(std::move(dies));
    std::int64_t quotation = 0, year = 0, number = 0;
    // The order of the three numbers must match the string the parent builds in
    // AClosingKilledBeforeItsCommitLeavesNothing.
    std::istringstream(ChildSetting(kProcess)) >> quotation >> year >> number;
    auto ana = Login(where);
    ana->startTransaction();
    ana->execute(kCloseBlock, {quotation, year, number});
    ana->commit();
    ADD_FAILURE() << "the closing ended";
}

TEST_F(KilledBuyerTest, AClosingKilledBeforeItsCommitLeavesNothing) {
    auto ana = loginAs("ANA");
    const PurchaseFlow flow = QuotedProcess(*ana);
    // Drawing a number marks where the sequence stood. If this gives 100, the killed closing uses
    // 101 and 102 for its two orders, so later orders must be above 102, the before + 2 checked
    // below.
    const std::int64_t before = Count("SELECT ZEVRA_MAT.SQ_NUMERO_ORDEM_COMPRA.NEXTVAL FROM DUAL");
    Killed("KilledBuyerChild.ClosesThePurchase",
           {std::string(kProcess) + "=" + std::to_string(flow.quotation()) + " " +
            std::to_string(flow.year()) + " " + std::to_string(flow.number())});

    const std::vector<db::Value> process = {flow.year(), flow.number()};
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZEVRA_MAT.ORDEM_COMPRA WHERE ANO_PROCESSO = :1 AND "
                    "NUMERO_PROCESSO = :2",
                    process),
              0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZEVRA_MAT.PAGAMENTO_COMPRA WHERE ANO_PROCESSO = :1 "
                    "AND NUMERO_PROCESSO = :2",
                    process),
              0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZEVRA_MAT.SOLICITACAO_COMPRA WHERE ANO_PROCESSO = :1 "
                    "AND NUMERO_PROCESSO = :2 AND ID_ITEM_COMPRA IS NOT NULL",
                    process),
              0);
    // Winners are set by the first call of the block, which had ended before the kill; they vanish
    // because it shares the transaction with the orders.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZEVRA_MAT.COTACAO_COMPRA_MATERIAL CM JOIN "
                    "ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF ON CF.ID_COTACAO_COMPRA_FORNECEDOR "
                    "= CM.ID_COTACAO_COMPRA_FORNECEDOR WHERE CF.ID_COTACAO_COMPRA = :1 AND "
                    "CM.VENCEDOR = 1",
                    {flow.quotation()}),
              0)
        << "the winners went with the orders";
    // The two bids were closed by QuotedProcess before the child started, so this checks that the
    // rollback reaches no further than the child's own transaction.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR WHERE "
                    "ID_COTACAO_COMPRA = :1 AND ENCERRADA = 1",
                    {flow.quotation()}),
              2)
        << "the bids closed before stay closed";

    // The next login closes the purchase whole, on numbers after those the killed one drew.
    auto again = Login(path_);
    again->startTransaction();
    again->execute(kCloseBlock, {flow.quotation(), flow.year(), flow.number()});
    again->commit();
    // The columns read below by position are the order number, its sequential, its count of items,
    // its total and the sum of the supplier's instalments in this process.
    const auto orders = owner_->query(
        "SELECT O.NUMERO_ORDEM_COMPRA, O.SEQUENCIAL_ORDEM_COMPRA, (SELECT COUNT(*) FROM "
        "ZEVRA_MAT.ITEM_COMPRA I WHERE I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND "
        "I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA), O.VALOR_TOTAL, (SELECT "
        "SUM(P.VALOR_PARCELA) FROM ZEVRA_MAT.PAGAMENTO_COMPRA P WHERE P.ANO_PROCESSO = "
        "O.ANO_PROCESSO AND P.NUMERO_PROCESSO = O.NUMERO_PROCESSO AND P.CODIGO_FORNECEDOR = "
        "O.CODIGO_FORNECEDOR) FROM ZEVRA_MAT.ORDEM_COMPRA O WHERE O.ANO_PROCESSO = :1 AND "
        "O.NUMERO_PROCESSO = :2 ORDER BY O.NUMERO_ORDEM_COMPRA",
        process);
    ASSERT_EQ(orders.size(), 2u);
    for (const auto& order : orders) {
        EXPECT_GT(order[0].asInteger(), before + 2) << "a number the killed closing drew";
        EXPECT_EQ(order[1], order[0]);
        EXPECT_EQ(order[2], db::Value(1)) << "one item a winner";
        EXPECT_EQ(shown(order[3]), shown(order[4])) << "the instalments make the total";
    }
}

TEST(KilledBuyerChild, SavesADirectOrder) {
    const std::string where = ChildSetting(kDatabase);
    if (where.empty())
        GTEST_SKIP() << "run by KilledBuyerTest.ADirectOrderKilledBetweenItsItemsLeavesNothing";
    database::registerRoutines();
    auto ana = Login(where);
    SaveDirectOrder(*ana, [](std::int64_t number) {
        // std::endl matters here: SIGKILL ends the process without flushing its streams, and a
        // number still in the buffer would never reach the parent.
        std::cout << kDrew << number << std::endl;
        raise(SIGKILL);
    });
    ADD_FAILURE() << "the save ended";
}

TEST_F(KilledBuyerTest, ADirectOrderKilledBetweenItsItemsLeavesNothing) {
    const std::int64_t orders = Count("SELECT COUNT(*) FROM ZEVRA_MAT.ORDEM_COMPRA");
    const std::int64_t items = Count("SELECT COUNT(*) FROM ZEVRA_MAT.ITEM_COMPRA");
    const std::string printed = Killed("KilledBuyerChild.SavesADirectOrder", {});
    // The child's output also holds the test framework's own lines, so the number is found by its
    // prefix; stoll then stops at the line break after it.
    const auto drew = printed.find(kDrew);
    ASSERT_NE(drew, std::string::npos) << printed;
    const std::int64_t killed = std::stoll(printed.substr(drew + std::string(kDrew).size()));

    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZEVRA_MAT.ORDEM_COMPRA"), orders);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZEVRA_MAT.ITEM_COMPRA"), items);

    auto again = Login(path_);
    std::int64_t saved = 0;
    // This callback just notes the number and returns, so the same save goes on to its second item
    // and commits.
    SaveDirectOrder(*again, [&](std::int64_t number) { saved = number; });
    EXPECT_GT(saved, killed);
    // Exactly one row may carry the note: the killed order would show up here as a second group.
    // Its two items add up to 36.
    EXPECT_EQ(
        owner_->query("SELECT O.NUMERO_ORDEM_COMPRA, COUNT(*), SUM(I.VALOR_TOTAL) FROM "
                      "ZEVRA_MAT.ORDEM_COMPRA O JOIN ZEVRA_MAT.ITEM_COMPRA I ON "
                      "I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA "
                      "= O.NUMERO_ORDEM_COMPRA WHERE O.OBSERVACAO = :1 GROUP BY "
                      "O.NUMERO_ORDEM_COMPRA",
                      {std::string(kNote)}),
        (std::vector<std::vector<db::Value>>{{db::Value(saved), db::Value(2), db::Value(36)}}));
}

}  // namespace
