// The accounting road of the error window: the accounting registers its inconsistencies and
// fails, the operation rolls back, and the window records, lists and clears them with the
// blocks it sends.
#include <gtest/gtest.h>

#include "db/error.h"
#include "demo_fixture.h"

namespace {

constexpr const char* kRecord =
    "BEGIN  ZEVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;";
constexpr const char* kClear =
    "BEGIN  ZEVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE "
    "ZEVRA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;";
constexpr const char* kRows =
    "SELECT CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO "
    "FROM ZEVRA_FIS.INCONSISTENCIA_CONTABILIZACAO ORDER BY DATA, ESPECIE";

// Counted in days with 30 December 1899 as day 0: 1 January 2026 is 46023, and 351 days later is
// 46374. Subtracting 1 therefore gives the day before.
constexpr double k18Dec2026 = 46374;

struct Inconsistency {
    int company;
    double day;
    const char* key;
    const char* kind;
    const char* document;
    const char* description;

    // The order of these six values is shared by the parameters of registra_inconsistencia and the
    // select list of kRows, so one row serves both as binds and as the expected result. A column
    // moved in one place must move in all three.
    std::vector<db::Value> row() const {
        return {company, db::Value::date(day), key, kind, document, description};
    }
};

const Inconsistency kNoAccount{1,     k18Dec2026, "NF-1500",
                               "NFE", "1500",     "Conta contábil do fornecedor não informada"};
// Dated one day before kNoAccount, so that ORDER BY DATA puts it first even when it is registered
// second.
const Inconsistency kClosedPeriod{1,     k18Dec2026 - 1, "NF-1499",
                                  "NFE", "1499",         "Período contábil encerrado"};
const Inconsistency kBranchCenter{2, k18Dec2026, "OC-77", "OC", "77", "Centro de custo inativo"};

// Runs an accounting step in a block: registers the inconsistencies, then fails.
void failAccounting(db::Session& session, const std::vector<Inconsistency>& found) {
    std::string block = "BEGIN ";
    for (std::size_t i = 0; i < found.size(); ++i) {
        block += "ZEVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.registra_inconsistencia(";
        // Placeholders run on across the calls: the first item takes :1 to :6, the second (i = 1)
        // :7 to :12. The binds below are flattened in the same order.
        for (int p = 0; p < 6; ++p)
            block += (p ? ", :" : ":") + std::to_string(i * 6 + p + 1);
        block += "); ";
    }
    // Raised after the registrations, so the block fails with the list already filled. With no
    // items the block is just this error.
    block += "RAISE_APPLICATION_ERROR(-20500, 'Erro na contabilização CTB_ONLINE'); END;";
    std::vector<db::Value> binds;
    for (const Inconsistency& item : found) {
        // row() builds a new vector for each item, so moving its values out leaves the const item
        // untouched.
        for (db::Value& value : item.row())
            binds.push_back(std::move(value));
    }
    EXPECT_THROW(session.execute(block, binds), db::OraError);
}

std::vector<std::vector<db::Value>> rowsOf(const std::vector<Inconsistency>& items) {
    std::vector<std::vector<db::Value>> rows;
    for (const Inconsistency& item : items)
        rows.push_back(item.row());
    return rows;
}

using PkgInconsistenciaContabilTest = DemoDatabaseTest;

TEST_F(PkgInconsistenciaContabilTest, PendingListSurvivesTheRollbackAndIsRecorded) {
    auto session = loginAs("ANA");
    session->startTransaction();
    session->execute("UPDATE ZEVRA_FIS.EMPRESA SET FANTASIA = 'Alterada' WHERE CODIGO_EMPRESA = 1");
    // Registered inside the open transaction, so the rollback that follows would take the list
    // with it if it were kept as ordinary table rows.
    failAccounting(*session, {kNoAccount, kClosedPeriod});
    session->rollback();
    ASSERT_EQ(
        session->queryValue("SELECT FANTASIA FROM ZEVRA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1"),
        db::Value("Zevra Alimentos"))
        << "the operation was rolled back";

    EXPECT_TRUE(session->query(kRows).empty()) << "nothing is in the table before grava";
    session->execute(kRecord);
    // The reverse of the order of registration: the rows come back by date.
    EXPECT_EQ(session->query(kRows), rowsOf({kClosedPeriod, kNoAccount}));
}

TEST_F(PkgInconsistenciaContabilTest, ClearingBlockEmptiesTheTableAndThePendingList) {
    auto session = loginAs("ANA");
    failAccounting(*session, {kNoAccount});
    // Recording first puts the item in the table as well, so the clearing has both places to
    // empty.
    session->execute(kRecord);
    session->execute(kClear);
    EXPECT_TRUE(session->query(kRows).empty());

    // An item still pending would come back into the table here, which the empty table alone could
    // not show.
    session->execute(kRecord);
    EXPECT_TRUE(session->query(kRows).empty()) << "zera forgot the pending list";

    failAccounting(*session, {kBranchCenter});
    session->execute(kRecord);
    EXPECT_EQ(session->query(kRows), rowsOf({kBranchCenter})) << "the next error starts afresh";
}

TEST_F(PkgInconsistenciaContabilTest, SessionsKeepTheirOwnListsAndRows) {
    auto ana = loginAs("ANA");
    auto bruno = loginAs("BRUNO");
    failAccounting(*ana, {kNoAccount});
    failAccounting(*bruno, {kBranchCenter});

    ana->execute(kRecord);
    EXPECT_EQ(ana->query(kRows), rowsOf({kNoAccount}));
    EXPECT_TRUE(bruno->query(kRows).empty()) << "Ana's rows are hers";

    bruno->execute(kRecord);
    EXPECT_EQ(bruno->query(kRows), rowsOf({kBranchCenter}));

    // The DELETE in this block has no WHERE clause, yet Bruno's row must outlive it.
    ana->execute(kClear);
    EXPECT_EQ(bruno->query(kRows), rowsOf({kBranchCenter})) << "Ana's clearing touches only hers";
    bruno->execute(kClear);
    bruno->execute(kRecord);
    EXPECT_TRUE(bruno->query(kRows).empty());
}

}  // namespace
