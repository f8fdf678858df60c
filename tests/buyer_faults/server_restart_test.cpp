// The server restarted (pg_ctl restart -m fast) while buyers' programs write direct orders, each
// order with its items in a transaction of its own, on a cluster of the test's own with the
// demo: each program's write in flight fails with the lost connection, the window's sentence
// for it, and the program stays without a connection rather than sending its write again on a
// new one; every order committed before the restart is there whole, none after; the next login
// works.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "database/database.h"
#include "db/session.h"
#include "process_session.h"
#include "support/demo_database.h"
#include "support/postgres_server.h"
#include "support/test_store.h"

namespace {

using namespace std::chrono_literals;

constexpr int kBuyers = 3;
constexpr std::int64_t kRange = 1000000;  // each buyer's order numbers from (b + 1) * kRange

// A buyer's loop: order after order of its range, each with two items, committed one by one.
std::string OrderLoop(int buyer) {
    const std::string base = std::to_string((buyer + 1) * kRange);
    return "BEGIN FOR i IN 1 .. 1000000 LOOP "
           "INSERT INTO ZEVRA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
           "SEQUENCIAL_ORDEM_COMPRA, NUMERO_ORDEM, DIRETA, ORIGEM, ID_CATEGORIA_COMPRA_DIRETA, "
           "CODIGO_FORNECEDOR, CODIGO_EMPRESA, DATA_CRIACAO, DATA_EMISSAO, VALOR_TOTAL, "
           "CODIGO_INDICE, SEQUENCIAL_LOCAL_ENTREGA, OBSERVACAO) VALUES (2024, " +
           base + " + i, " + base + " + i, '2024/' || (" + base +
           " + i), 1, 'C', 2, 1002, 1, SYSDATE, TRUNC(SYSDATE), 24, 1, 1, 'Carga'); "
           "FOR k IN 1 .. 2 LOOP INSERT INTO ZEVRA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, "
           "ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, "
           "TIPO_APLICACAO, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL) VALUES "
           "(ZEVRA_MAT.SQ_ITEM_COMPRA.NEXTVAL, 2024, " +
           base +
           " + i, 211, 'UN', 'E', 10, 1.2, 12); END LOOP; "
           "COMMIT; END LOOP; END;";
}

class ServerRestartTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { database::registerRoutines(); }
    void SetUp() override {
        if (!support::onServer())
            GTEST_SKIP() << "the file has no server to restart";
        server_ = std::make_unique<support::PostgresServer>();
        uri_ = server_->createDatabase("zevra");
        database::createDatabase(uri_, {.demoData = true,
                                        .rolePassword = support::rolePassword(),
                                        .demoPassword = support::demoPassword()});
    }

    // The orders of the buyer's range as "orders items first last", read by a new session.
    std::string Written(db::Session& owner, int buyer) {
        const std::int64_t base = (buyer + 1) * kRange;
        const auto row = owner.query(
            "SELECT COUNT(*), (SELECT COUNT(*) FROM ZEVRA_MAT.ITEM_COMPRA I WHERE "
            "I.NUMERO_ORDEM_COMPRA > :1 AND I.NUMERO_ORDEM_COMPRA < :2), NVL(MIN("
            "NUMERO_ORDEM_COMPRA), 0) - :1, NVL(MAX(NUMERO_ORDEM_COMPRA), 0) - :1 FROM "
            "ZEVRA_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA > :1 AND NUMERO_ORDEM_COMPRA < :2",
            {base, base + kRange});
        return std::to_string(row[0][0].asInteger()) + " " + std::to_string(row[0][1].asInteger()) +
               " " + std::to_string(row[0][2].asInteger()) + " " +
               std::to_string(row[0][3].asInteger());
    }

    std::unique_ptr<support::PostgresServer> server_;
    std::string uri_;
};

TEST_F(ServerRestartTest, WritingBuyersLoseTheirConnectionAndKeepWhatTheyCommitted) {
    std::vector<std::unique_ptr<db::testing::ProcessSession>> buyers;
    for (int b = 0; b < kBuyers; ++b) {
        buyers.push_back(std::make_unique<db::testing::ProcessSession>(uri_, 5000ms));
        buyers.back()->send(OrderLoop(b));
    }
    {
        // Every buyer has committed a few orders before the server goes.
        auto watcher = db::Session::openAsOwner(uri_);
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        for (int b = 0; b < kBuyers; ++b) {
            while (std::stoll(Written(*watcher, b)) < 5) {
                ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "buyer " << b;
                std::this_thread::sleep_for(20ms);
            }
        }
    }
    server_->restart();

    const std::string lostSentence =
        "A conexão com o banco de dados foi perdida. Feche o sistema e entre novamente.";
    for (int b = 0; b < kBuyers; ++b) {
        SCOPED_TRACE("buyer " + std::to_string(b));
        const std::string lost = buyers[b]->answer();
        EXPECT_TRUE(lost.starts_with("ORA-03113") || lost.starts_with("ORA-03114")) << lost;
        EXPECT_EQ(database::ErrorMessageForUser(lost), lostSentence) << lost;
        const std::string after = buyers[b]->run("SELECT COUNT(*) FROM ZEVRA_MAT.ORDEM_COMPRA");
        EXPECT_TRUE(after.starts_with("ORA-03114")) << after;
    }
    auto owner = db::Session::openAsOwner(uri_);
    std::vector<std::string> before;
    for (int b = 0; b < kBuyers; ++b) {
        SCOPED_TRACE("buyer " + std::to_string(b));
        const std::string written = Written(*owner, b);
        std::istringstream parts(written);
        std::int64_t orders = 0, items = 0, first = 0, last = 0;
        parts >> orders >> items >> first >> last;
        EXPECT_EQ(items, 2 * orders) << written;
        EXPECT_EQ(first, 1) << written;
        EXPECT_EQ(last, orders) << "no order missing or beyond the lost one: " << written;
        before.push_back(written);
    }
    buyers.clear();
    // Nothing of the programs arrives later, and a buyer logs in again.
    std::this_thread::sleep_for(200ms);
    for (int b = 0; b < kBuyers; ++b)
        EXPECT_EQ(Written(*owner, b), before[b]);
    auto ana = db::Session::login(uri_, "ANA", support::demoPassword());
    ana->setRole(database::kUserRole, support::rolePassword());
    EXPECT_GT(ana->queryValue("SELECT COUNT(*) FROM ZEVRA_MAT.ORDEM_COMPRA").asInteger(),
              kBuyers * 5);
}

}  // namespace
