/*
 * Checks the package state that holds a session's current company and the three rights flags
 * derived from the user and that company. A test logs in, usually chooses a company through
 * setCompany, then reads the getters from SQL. The company must be set before the flags are read,
 * because the same user can have other rights in another company. The getters give null for "no
 * company" and "not forbidden", which the rights query turns into 0.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "demo_fixture.h"

namespace {

constexpr const char* kGetCompany = "select ZEVRA.PKG_ZEVRA.Get_Empresa EMPRESA from dual";
// NVL makes an allowed action read as 0 instead of null, so the three columns can be compared as
// integers.
constexpr const char* kRights =
    "SELECT NVL(zevra.pkg_zevra.get_NO_INSERT,0) NO_INSERT, "
    "NVL(zevra.pkg_zevra.get_NO_UPDATE,0) NO_UPDATE, "
    "NVL(zevra.pkg_zevra.get_NO_DELETE,0) NO_DELETE from DUAL";

void setCompany(db::Session& session, double company) {
    auto block = session.prepare("BEGIN ZEVRA.PKG_ZEVRA.SET_EMPRESA(:empresa); END;");
    // Bound without the colon and in capitals, though the block spells it :empresa.
    block->bind("EMPRESA", company);
    block->execute();
}

using PkgZevraTest = DemoDatabaseTest;

TEST_F(PkgZevraTest, CompanyIsNullUntilSet) {
    auto session = db::Session::openAsOwner(path_);
    EXPECT_TRUE(session->queryValue(kGetCompany).isNull());
}

TEST_F(PkgZevraTest, EachSessionKeepsItsOwnCompany) {
    auto ana = loginAs("ANA");
    auto bruno = loginAs("BRUNO");
    setCompany(*ana, 1);
    setCompany(*bruno, 2);
    EXPECT_EQ(ana->queryValue(kGetCompany).asInteger(), 1);
    EXPECT_EQ(bruno->queryValue(kGetCompany).asInteger(), 2);

    // A second call replaces the company chosen before, and a session opened afterwards still
    // starts with none.
    setCompany(*ana, 2);
    EXPECT_EQ(ana->queryValue(kGetCompany).asInteger(), 2);
    EXPECT_EQ(loginAs("CARLA")->queryValue(kGetCompany), db::Value());
}

TEST_F(PkgZevraTest, CompanyIsUsableInsideSql) {
    auto session = loginAs("ANA");
    setCompany(*session, 2);
    EXPECT_EQ(session->queryValue("SELECT RAZAO_SOCIAL FROM ZEVRA_FIS.EMPRESA "
                                  "WHERE CODIGO_EMPRESA = ZEVRA.PKG_ZEVRA.GET_EMPRESA"),
              db::Value("Zevra Alimentos Ltda - Filial Ponta Grossa"));
}

// Reads the getters without NVL, to pin down the raw values: 1 for forbidden, null for allowed.
TEST_F(PkgZevraTest, AllowedIsNullAndForbiddenIsOne) {
    auto bruno = loginAs("BRUNO");
    setCompany(*bruno, 1);
    EXPECT_EQ(bruno->queryValue("select zevra.pkg_zevra.get_NO_INSERT from dual"), db::Value(1));
    EXPECT_TRUE(bruno->queryValue("select zevra.pkg_zevra.get_NO_UPDATE from dual").isNull());
}

// The rights query every browse window runs, and the block that chooses the company, only
// read: they answer at once while another session holds the write lock.
TEST_F(PkgZevraTest, RightsAnswerWhileAnotherSessionWrites) {
    auto writer = db::Session::openAsOwner(path_);
    writer->startTransaction();
    // Assigns the column to itself: no data changes, but the write lock is taken and stays held,
    // as the transaction is left open to the end of the test.
    writer->execute("UPDATE ZEVRA_FIS.EMPRESA SET UF = UF");
    auto bruno = loginAs("BRUNO");
    // With no waiting time, a statement that needed the lock would fail at once instead of pausing
    // until the writer ended.
    bruno->setLockTimeout(std::chrono::milliseconds(0));
    setCompany(*bruno, 1);
    auto rows = bruno->query(kRights);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].asInteger(), 1) << "NO_INSERT";
}

struct RightsCase {
    const char* name;
    const char* user;
    int company;  // 0: none chosen
    int noInsert, noUpdate, noDelete;
};

// CTest lists each case by its name.
void PrintTo(const RightsCase& c, std::ostream* os) {
    *os << c.name;
}

class RightsTest : public DemoDatabaseTest, public ::testing::WithParamInterface<RightsCase> {};

TEST_P(RightsTest, FlagsOfTheUserInTheCurrentCompany) {
    const RightsCase& c = GetParam();
    auto session = loginAs(c.user);
    // With company 0 the call is skipped and the session's company stays null. EDUARDA, barred
    // from all three actions in companies 1 and 2, then gets 0, 0, 0.
    if (c.company)
        setCompany(*session, c.company);
    auto rows = session->query(kRights);
    // Stops the test here if the row is missing, since the lines below index rows[0].
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].asInteger(), c.noInsert) << "NO_INSERT";
    EXPECT_EQ(rows[0][1].asInteger(), c.noUpdate) << "NO_UPDATE";
    EXPECT_EQ(rows[0][2].asInteger(), c.noDelete) << "NO_DELETE";
}

// clang-format off
const RightsCase kRightsCases[] = {
    {"NoRowAllowsAll",            "ANA",     1, 0, 0, 0},
    {"RowOfZerosAllowsAll",       "ANA",     2, 0, 0, 0},
    {"NoInsertOnly",              "BRUNO",   1, 1, 0, 0},
    {"OtherCompanyOtherRights",   "BRUNO",   2, 0, 0, 0},
    {"NoUpdateOnly",              "CARLA",   1, 0, 1, 0},
    {"NoDeleteOnly",              "DANIEL",  1, 0, 0, 1},
    {"ReadOnly",                  "EDUARDA", 1, 1, 1, 1},
    {"ReadOnlyInTheBranchToo",    "EDUARDA", 2, 1, 1, 1},
    {"NoCompanyChosenNoRow",      "EDUARDA", 0, 0, 0, 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(DemoUsers, RightsTest, ::testing::ValuesIn(kRightsCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
