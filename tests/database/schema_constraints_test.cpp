// The schema's keys and rules hold on the real file: the demo data passes every foreign key,
// the engine refuses orphans, duplicates and wrong flags, and deletes cascade along the
// purchase (a process takes its quotation, a participant its items) but stop at what must
// stay (a process with requests).
#include <gtest/gtest.h>

#include "db/error.h"
#include "demo_fixture.h"
#include "dictionary_objects.h"
#include "test_rows.h"

namespace {

using namespace test_rows;

// Every test starts with an owner session and the rows of insertQuotation, which the statements
// below address by the number 9001. New rows that must not clash with them take other numbers,
// such as 9010 or 9101.
class SchemaConstraintsTest : public DemoDatabaseTest {
  protected:
    void SetUp() override {
        session_ = db::Session::openAsOwner(path_);
        insertQuotation(*session_);
    }

    // Expects a query that yields a single number, such as a COUNT(*), which gives 0 rather than
    // no row when nothing matches.
    std::int64_t count(const std::string& sql) { return session_->queryValue(sql).asInteger(); }

    // Held by pointer so that a test can close the session before the fixture is torn down.
    std::unique_ptr<db::Session> session_;
};

TEST_F(SchemaConstraintsTest, EveryForeignKeyOfTheFileHolds) {
    // The session is released before the file is opened a second time through dictionary::File, so
    // the checks do not run beside an open owner session.
    session_.reset();
    dictionary::File file(path_);
    // SQLite returns one row for each violating reference, so an empty result means that no row
    // points at a missing parent.
    EXPECT_EQ(file.texts("PRAGMA foreign_key_check"), std::vector<std::string>{});
    // A sound file gives exactly one row, "ok"; otherwise the rows describe the problems found,
    // and they appear in the failure output.
    EXPECT_EQ(file.texts("PRAGMA integrity_check"), std::vector<std::string>{"ok"});
}

struct RefusalCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // characters GoogleTest accepts there, which excludes spaces and hyphens.
    const char* name;
    const char* statement;
    // The Oracle error number without its prefix: 1 for a duplicate key, 1407 for an update to
    // NULL, 2290 for a check constraint, 2291 for a missing parent and 2292 for a child that still
    // exists.
    int oraCode;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RefusalCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

// Inherits SetUp, so the quotation is inserted anew for each case; the duplicate cases depend on
// those rows to collide with.
class RefusalTest : public SchemaConstraintsTest,
                    public ::testing::WithParamInterface<RefusalCase> {};

// Comparing the code, not just catching an error, makes sure the intended rule refused the row. A
// second row for supplier 9001 in quotation 9001 must give 1; a mistyped column in the same
// statement would raise another code and fail.
TEST_P(RefusalTest, TheEngineRefusesTheRow) {
    try {
        session_->execute(GetParam().statement);
        // Reached only if the statement succeeded. FAIL records the failure and returns from the
        // test, so the handler below does not run.
        FAIL() << "the statement was accepted";
    } catch (const db::OraError& e) {
        EXPECT_EQ(e.code(), GetParam().oraCode) << e.what();
    }
}

// clang-format off
const RefusalCase kRefusals[] = {
    {"MaterialOfAGroupThatDoesNotExist",
     "INSERT INTO ZEVRA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_FAMILIA, CODIGO_GRUPO, "
     "CODIGO_UNIDADE_MEDIDA) VALUES (9100, 'Sem grupo', 9001, 9, 'TKG')", 2291},
    {"TheSameSupplierTwiceInAQuotation",
     "INSERT INTO ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR (ID_COTACAO_COMPRA_FORNECEDOR, "
     "ID_COTACAO_COMPRA, CODIGO_FORNECEDOR, ORDEM, CODIGO_MOEDA) VALUES (9010, 9001, 9001, 2, "
     "9001)", 1},
    {"TheSameMaterialTwiceForAParticipant",
     "INSERT INTO ZEVRA_MAT.COTACAO_COMPRA_MATERIAL (ID_COTACAO_COMPRA_FORNECEDOR, "
     "CODIGO_MATERIAL) VALUES (9001, 9001)", 1},
    {"ASecondQuotationForAProcess",
     "INSERT INTO ZEVRA_MAT.COTACAO_COMPRA VALUES (9002, 2026, 9001)", 1},
    {"AFlagOfTwo",
     "UPDATE ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR SET ENCERRADA = 2", 2290},
    {"ASendingFormatOutsideItsLetters",
     "UPDATE ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR SET FORMATO_ENVIO = 'X'", 2290},
    {"AParticipantWithoutPosition",
     "UPDATE ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR SET ORDEM = NULL", 1407},
    {"ARequestOfZeroQuantity",
     "INSERT INTO ZEVRA_MAT.SOLICITACAO_COMPRA (ANO_SOLICITACAO, NUMERO_SOLICITACAO, "
     "CODIGO_EMPRESA, DATA, CODIGO_MATERIAL, QUANTIDADE) VALUES (2026, 9001, 1, SYSDATE, 9001, 0)",
     2290},
    {"AnOrderOfNoProcessThatIsNotDirect",
     "INSERT INTO ZEVRA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
     "SEQUENCIAL_ORDEM_COMPRA, CODIGO_FORNECEDOR, CODIGO_EMPRESA, DATA_EMISSAO) "
     "VALUES (2026, 9101, 9101, 9001, 1, SYSDATE)", 2290},
    {"ADirectOrderWithoutCategory",
     "INSERT INTO ZEVRA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
     "SEQUENCIAL_ORDEM_COMPRA, DIRETA, CODIGO_FORNECEDOR, CODIGO_EMPRESA, DATA_EMISSAO) "
     "VALUES (2026, 9101, 9101, 1, 9001, 1, SYSDATE)", 2290},
    {"ADirectOrderClosedWithoutSupplier",
     "INSERT INTO ZEVRA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
     "SEQUENCIAL_ORDEM_COMPRA, DIRETA, ID_CATEGORIA_COMPRA_DIRETA, WORKFLOW, CODIGO_EMPRESA, "
     "DATA_EMISSAO) VALUES (2026, 9101, 9101, 1, 2, 1, 1, SYSDATE)", 2290},
    {"AnOrderNumberTakenAsAnotherOrdersSequential",
     "INSERT INTO ZEVRA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
     "SEQUENCIAL_ORDEM_COMPRA, DIRETA, ID_CATEGORIA_COMPRA_DIRETA, CODIGO_EMPRESA, DATA_EMISSAO) "
     "SELECT 2025, NUMERO_ORDEM_COMPRA, SEQUENCIAL_ORDEM_COMPRA, 1, 2, 1, SYSDATE "
     "FROM ZEVRA_MAT.ORDEM_COMPRA WHERE ROWNUM = 1", 1},
    {"ADistributionRowOfNothing",
     "INSERT INTO ZEVRA_MAT.ITEM_COMPRA_CUSTO (ID_ITEM_COMPRA_CUSTO, ID_ITEM_COMPRA, VALOR) "
     "SELECT 9101, MIN(ID_ITEM_COMPRA), 0 FROM ZEVRA_MAT.ITEM_COMPRA", 2290},
    {"ASecondParameterRowOfACompany",
     "INSERT INTO ZEVRA_MAT.PARAMETRO_MATERIAIS (ID_PARAMETRO_MATERIAIS, CODIGO_EMPRESA, "
     "PORTA_IMPRESSAO_ETIQUETAS, TIPO_MOV_DEVOLUCAO_ENTRADA, TIPO_MOV_CANCEL_DEVOL_ENTRADA, "
     "TIPO_MOV_CANCEL_DEVOL_SAIDA, DIAS_FUTUROS_ESTOQUE) VALUES (9001, 1, 'PRN', 5, 12, 13, 0)",
     1},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rows, RefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// Only the process is deleted by hand. The cascade has to go down several levels: process,
// quotation 9001, participant 9001, then that participant's items and their log.
TEST_F(SchemaConstraintsTest, AProcessTakesItsWholeQuotationWithIt) {
    session_->execute("DELETE ZEVRA_MAT.PROCESSO_COMPRA WHERE NUMERO_PROCESSO = 9001");
    // Each entry is a table with its condition, used both as the tail of the count and as the
    // message on failure. The item tables are searched by participant, since they are keyed by it
    // and not by the quotation.
    for (const char* rows :
         {"ZEVRA_MAT.COTACAO_COMPRA WHERE ID_COTACAO_COMPRA = 9001",
          "ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR WHERE ID_COTACAO_COMPRA = 9001",
          "ZEVRA_MAT.COTACAO_COMPRA_MATERIAL WHERE ID_COTACAO_COMPRA_FORNECEDOR = 9001",
          "ZEVRA_MAT.COTACAO_COMPRA_MATERIAL_LOG WHERE ID_COTACAO_COMPRA_FORNECEDOR = 9001",
          "ZEVRA_MAT.HIST_ALT_COTACAO_COMPRA WHERE ID_COTACAO_COMPRA = 9001"}) {
        EXPECT_EQ(count(std::string("SELECT COUNT(*) FROM ") + rows), 0) << rows;
    }
    // The supplier is only referenced by the participant, so the cascade must not climb to it.
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZEVRA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 9001"), 1);
}

TEST_F(SchemaConstraintsTest, AProcessWithARequestBoundToItStays) {
    // The request names process 2026/9001, which makes it a child of the row deleted next. Its
    // quantity is 5 because zero would be refused with 2290 before the delete was tried.
    session_->execute(
        "INSERT INTO ZEVRA_MAT.SOLICITACAO_COMPRA (ANO_SOLICITACAO, NUMERO_SOLICITACAO, "
        "CODIGO_EMPRESA, DATA, CODIGO_MATERIAL, QUANTIDADE, ANO_PROCESSO, NUMERO_PROCESSO) "
        "VALUES (2026, 9001, 1, SYSDATE, 9001, 5, 2026, 9001)");
    try {
        session_->execute("DELETE ZEVRA_MAT.PROCESSO_COMPRA WHERE NUMERO_PROCESSO = 9001");
        FAIL() << "the process was deleted";
    } catch (const db::OraError& e) {
        EXPECT_EQ(e.code(), 2292) << e.what();
    }
    // The refused delete must leave nothing half done: the quotation, which would have gone with
    // the process, is still there.
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZEVRA_MAT.COTACAO_COMPRA WHERE ID_COTACAO_COMPRA = 9001"),
              1);
}

// Deletes from the middle of the chain, so it checks both directions: the rows below the
// participant go, those above and beside it stay.
TEST_F(SchemaConstraintsTest, ARemovedParticipantTakesItsItemsAndNothingElse) {
    session_->execute(
        "DELETE ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR WHERE ID_COTACAO_COMPRA_FORNECEDOR = 9001");
    // Both conditions use 9001, but on different columns: the participant's own key here, the
    // quotation's key in the next one.
    const std::string ofTheParticipant = " WHERE ID_COTACAO_COMPRA_FORNECEDOR = 9001";
    const std::string ofTheQuotation = " WHERE ID_COTACAO_COMPRA = 9001";
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZEVRA_MAT.COTACAO_COMPRA_MATERIAL" + ofTheParticipant),
              0);
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM ZEVRA_MAT.COTACAO_COMPRA_MATERIAL_LOG" + ofTheParticipant), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZEVRA_MAT.COTACAO_COMPRA" + ofTheQuotation), 1);
    // The history row hangs from the quotation, not from the participant, so it outlives the
    // removal.
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZEVRA_MAT.HIST_ALT_COTACAO_COMPRA" + ofTheQuotation), 1);
}

}  // namespace
