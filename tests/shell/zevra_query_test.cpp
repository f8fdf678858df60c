// Queries the caller keeps: AbreConsulta, and switching the sections of a query's own SQL.
#include <gtest/gtest.h>

#include "rtl/exceptions.h"
#include "shell/sql_sections.h"
#include "shell/zevra_query.h"
#include "support/module_test.h"

namespace shell {
namespace {

using QueryTest = support::ModuleTest;

TEST_F(QueryTest, AbreConsultaStoresTheOpenQuery) {
    std::unique_ptr<data::TQuery> query;
    data::TQuery& opened = AbreConsulta(
        query, "SELECT NOME FROM ZEVRA_VEN.ENTIDADE WHERE ID_ENTIDADE <= 3 ORDER BY ID_ENTIDADE");
    // The returned reference is the very object the pointer now owns, so it is valid only as long
    // as the caller keeps that pointer.
    EXPECT_EQ(&opened, query.get());
    EXPECT_TRUE(query->Active());
    EXPECT_EQ(query->RecordCount(), 3);
    EXPECT_EQ(query->Database().DatabaseName(), "Data_Base");
}

TEST_F(QueryTest, AbreConsultaThatFailsKeepsTheQueryHeld) {
    std::unique_ptr<data::TQuery> query;
    AbreConsulta(query, "SELECT 1 X FROM DUAL");
    data::TQuery* held = query.get();
    EXPECT_THROW(AbreConsulta(query, "SELECT X FROM ZEVRA.TABELA_NENHUMA"), rtl::EDatabaseError);
    // The new query may replace the held one only after it has opened; replacing it earlier would
    // leave the caller with a query that failed.
    EXPECT_EQ(query.get(), held);
}

TEST_F(QueryTest, AtivaTrechosSQLWritesTheQueryBackClosed) {
    // The section starts switched off, inside an SQL comment, so the first Open finds three rows
    // and needs no parameter.
    auto query = NewQuery(
        "SELECT NOME FROM ZEVRA_VEN.ENTIDADE WHERE ID_ENTIDADE <= 3\n"
        "/*ATIVA(R) AND ATIVA = ::ATIVA ATIVA(R)*/\n"
        "ORDER BY ID_ENTIDADE");
    query->Open();
    EXPECT_EQ(query->RecordCount(), 3);
    rtl::TStringList names;
    names.Add("ATIVA");

    // Switching on closes the comment around the section and turns ::ATIVA into :ATIVA, which
    // creates the parameter. It has to be given a value before the query is opened again.
    AtivaTrechosSQL(*query, names, true);
    EXPECT_FALSE(query->Active());
    EXPECT_EQ(query->SQL()[1], "/*ATIVA(I)*/ AND ATIVA = :ATIVA /*ATIVA(F)*/");
    query->ParamByName("ATIVA").SetAsInteger(0);
    query->Open();
    // Of the three entities only number 3 has ATIVA = 0.
    EXPECT_EQ(query->RecordCount(), 1);

    // Switching off restores the line exactly, so a section can be toggled repeatedly, and its
    // parameter disappears with it.
    AtivaTrechosSQL(*query, names, false);
    EXPECT_FALSE(query->Active());
    EXPECT_EQ(query->SQL()[1], "/*ATIVA(R) AND ATIVA = ::ATIVA ATIVA(R)*/");
    EXPECT_EQ(query->ParamCount(), 0);
}

}  // namespace
}  // namespace shell
