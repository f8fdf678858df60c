// The purchase process's column manifest: its insert stores the session's account, UID, where
// the other columns take binds, and one line added to the manifest reaches the table, the
// column list the quotation list's query is written around, and both writes.
#include <gtest/gtest.h>

#include "database/processo_compra_columns.h"
#include "demo_fixture.h"
#include "manifest.h"
#include "manifest_with_line.h"
#include "statement_parts.h"

namespace {

namespace pc = database::processo_compra;
using namespace statement_parts;

class ProcessManifestTest : public DemoDatabaseTest {};

TEST_F(ProcessManifestTest, TheInsertStoresTheAccountOfTheSessionThatOpensTheProcess) {
    auto session = loginAs("ANA");
    auto insert = session->prepare(std::string(pc::kInsert));
    EXPECT_EQ(insert->paramIndex("CODIGO_USUARIO"), -1);
    insert->bind("ANO_PROCESSO", db::Value(1999.0));
    insert->bind("NUMERO_PROCESSO", db::Value(1.0));
    insert->bind("DATA_ABERTURA", session->queryValue("SELECT TRUNC(SYSDATE) FROM DUAL"));
    insert->bind("SITUACAO", db::Value(std::string("D")));
    insert->bind("CODIGO_EMPRESA", db::Value(1.0));
    insert->execute();
    EXPECT_EQ(shown(session->queryValue("SELECT CODIGO_USUARIO FROM ZEVRA_MAT.PROCESSO_COMPRA "
                                        "WHERE ANO_PROCESSO = 1999 AND NUMERO_PROCESSO = 1")),
              shown(session->queryValue("SELECT UID FROM DUAL")));
    EXPECT_EQ(shown(session->queryValue("SELECT REDESPACHO FROM ZEVRA_MAT.PROCESSO_COMPRA "
                                        "WHERE ANO_PROCESSO = 1999 AND NUMERO_PROCESSO = 1")),
              "0");
}

// One field more: a line in a copy of the manifest.
TEST(ProcessManifestFieldTest, ALineAddedReachesTheTableTheColumnListAndBothWrites) {
    support::TempDir dir;
    const manifest::Manifest m =
        manifestWithLine(dir, "ZEVRA_MAT/processo_compra.columns",
                         "PRAZO_COTACAO | stored | DATE | | | | | | yes | Prazo da cotação");
    EXPECT_NE(manifest::tableDdl(m).find("    PRAZO_COTACAO DATE,\n"), std::string::npos);
    EXPECT_NE(squeezed(manifest::columnList(m)).find("P.REDESPACHO, P.PRAZO_COTACAO"),
              std::string::npos);
    EXPECT_EQ(inserted(manifest::insertStatement(m))["PRAZO_COTACAO"], ":PRAZO_COTACAO");
    EXPECT_EQ(updated(manifest::updateStatement(m)).first["PRAZO_COTACAO"], ":PRAZO_COTACAO");
}

}  // namespace
