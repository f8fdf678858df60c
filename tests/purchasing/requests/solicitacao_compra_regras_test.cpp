// The reads the request rules share: the materials a user may request (the material lookup's
// rows) and the block history.
#include <string>
#include <vector>

#include "purchasing/requests/solicitacao_compra_regras.h"
#include "shell/zevra_query.h"
#include "solicitacao_fixture.h"

namespace solicitacao_test {
namespace {

class RegrasTest : public SolicitacaoTest {
  protected:
    // The codes of the family 90 and of the blocked flour the lookup lists, in order.
    std::vector<int> Solicitaveis(bool estoque, const std::string& almoxarifado = "") {
        auto q = shell::NewQuery("SELECT DISTINCT M.CODIGO_MATERIAL " +
                                 purchasing::MateriaisSolicitaveisSql(estoque, almoxarifado) +
                                 " AND " + purchasing::MaterialNaoBloqueadoSql() +
                                 " AND (M.CODIGO_FAMILIA = 90 OR M.CODIGO_MATERIAL = 104) "
                                 "ORDER BY M.CODIGO_MATERIAL");
        q->Open();
        std::vector<int> codigos;
        for (; !q->Eof(); q->Next())
            codigos.push_back(q->FieldByName("CODIGO_MATERIAL").AsInteger());
        return codigos;
    }
};

TEST_F(RegrasTest, TheLookupListsWhatTheUserMayRequestForTheType) {
    EXPECT_EQ(Solicitaveis(true), (std::vector<int>{9001, 9002}));
    EXPECT_EQ(Solicitaveis(false), (std::vector<int>{9001, 9002, 9003}));
    EXPECT_EQ(Solicitaveis(false, "92"), (std::vector<int>{9001, 9003}));
    Owner(
        "UPDATE ZEVRA_MAT.GRUPO_USUARIO SET SOLICITA_COMPRA = 0 WHERE CODIGO_FAMILIA = 90 AND "
        "CODIGO_GRUPO = 2");
    EXPECT_EQ(Solicitaveis(true), (std::vector<int>{9001}));
}

TEST_F(RegrasTest, OnlyTheMostRecentBlockHistoryRowCounts) {
    EXPECT_FALSE(purchasing::Material_Bloqueado(9001));  // no history
    EXPECT_TRUE(purchasing::Material_Bloqueado(104));
    Owner(
        "INSERT INTO ZEVRA_MAT.HISTORICO_BLOQUEIO_MATERIAL (ID_HISTORICO_BLOQUEIO_MATERIAL, "
        "CODIGO_MATERIAL, DATA, TIPO) VALUES (903, 104, TRUNC(SYSDATE), 'L')");
    EXPECT_FALSE(purchasing::Material_Bloqueado(104));
    EXPECT_EQ(Solicitaveis(true).front(), 104);
}

}  // namespace
}  // namespace solicitacao_test
