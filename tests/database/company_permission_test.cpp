// The companies a user may see come from one source: ZEVRA.EMPRESAS_PERMITIDAS lists a
// company exactly when ZEVRA.PERMISSAO_EMPRESA answers 1 for it, for each user, and a
// permission given to one user shows nothing to another.
#include <gtest/gtest.h>

#include <set>

#include "demo_fixture.h"

namespace {

// Replaces the demo's permissions with three known rows. DANIEL is given none on purpose, to stand
// for a user who may see no company.
class CompanyPermissionTest : public DemoDatabaseTest {
  protected:
    void SetUp() override {
        auto owner = db::Session::openAsOwner(path_);
        // Rows left from the demo would add companies to the expected sets.
        owner->execute("DELETE ZEVRA.USUARIO_EMPRESA");
        owner->execute("INSERT INTO ZEVRA.USUARIO_EMPRESA VALUES ('BRUNO', 1)");
        owner->execute("INSERT INTO ZEVRA.USUARIO_EMPRESA VALUES ('BRUNO', 2)");
        owner->execute("INSERT INTO ZEVRA.USUARIO_EMPRESA VALUES ('CARLA', 2)");
    }

    // What the view lists for the session's user, as a set, so row order does not count.
    std::set<std::int64_t> listed(db::Session& session) {
        std::set<std::int64_t> companies;
        for (const auto& row :
             session.query("SELECT CODIGO_EMPRESA FROM ZEVRA.EMPRESAS_PERMITIDAS"))
            companies.insert(row[0].asInteger());
        return companies;
    }

    // The same answer by the other way: the function is asked about each company in the table,
    // under the same session.
    std::set<std::int64_t> permitted(db::Session& session) {
        std::set<std::int64_t> companies;
        for (const auto& row : session.query("SELECT CODIGO_EMPRESA FROM ZEVRA_FIS.EMPRESA "
                                             "WHERE ZEVRA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1"))
            companies.insert(row[0].asInteger());
        return companies;
    }
};

TEST_F(CompanyPermissionTest, TheViewAndTheFunctionAgreeForEveryUser) {
    struct Expected {
        const char* user;
        std::set<std::int64_t> companies;
    };
    // Two companies, one and none. Company 2 is shared and company 1 is BRUNO's alone, so a leak
    // between users would show in CARLA's set.
    for (const Expected& e :
         {Expected{"BRUNO", {1, 2}}, Expected{"CARLA", {2}}, Expected{"DANIEL", {}}}) {
        auto session = loginAs(e.user);
        EXPECT_EQ(listed(*session), e.companies) << e.user;
        EXPECT_EQ(permitted(*session), e.companies) << e.user;
    }
}

// The answer for an unknown company must be 0, not null.
TEST_F(CompanyPermissionTest, ACompanyThatDoesNotExistIsNotPermitted) {
    EXPECT_EQ(loginAs("BRUNO")->queryValue("SELECT ZEVRA.PERMISSAO_EMPRESA(99) FROM DUAL"),
              db::Value(0));
}

}  // namespace
