// The quotation list's query and writes made from the manifest of PROCESSO_COMPRA, against the
// ones the list wrote by hand before: on the demo database the query, with the process's
// columns the manifest lists in place of the ones it named, gives the same columns and rows for
// every company's processes; the writes name the same columns with the same values.
#include <gtest/gtest.h>

#include "database/processo_compra_columns.h"
#include "demo_fixture.h"
#include "purchasing/quotation/consulta_processos.h"
#include "query_rows.h"
#include "statement_parts.h"

namespace {

using namespace statement_parts;
namespace pc = database::processo_compra;

constexpr const char* kColunasAntes =
    "P.ANO_PROCESSO, P.NUMERO_PROCESSO, P.DATA_ABERTURA, P.DATA_ENCERRAMENTO, P.DESCRICAO,\n"
    "       P.SITUACAO, P.CODIGO_USUARIO, P.CODIGO_EMPRESA, P.SEQUENCIAL_LOCAL_ENTREGA, "
    "P.POS_FOR1,\n"
    "       P.POS_FOR2, P.POS_FOR3, P.POS_FOR4, P.POS_FOR5, P.REDESPACHO";

constexpr const char* kInsertAntes =
    "INSERT INTO ZEVRA_MAT.PROCESSO_COMPRA\n"
    "  (ANO_PROCESSO, NUMERO_PROCESSO, DATA_ABERTURA, DATA_ENCERRAMENTO, DESCRICAO, SITUACAO,\n"
    "   CODIGO_USUARIO, CODIGO_EMPRESA, SEQUENCIAL_LOCAL_ENTREGA, POS_FOR1, POS_FOR2, POS_FOR3,\n"
    "   POS_FOR4, POS_FOR5)\n"
    "VALUES\n"
    "  (:ANO_PROCESSO, :NUMERO_PROCESSO, :DATA_ABERTURA, :DATA_ENCERRAMENTO, :DESCRICAO, "
    ":SITUACAO,\n"
    "   UID, :CODIGO_EMPRESA, :SEQUENCIAL_LOCAL_ENTREGA, :POS_FOR1, :POS_FOR2, :POS_FOR3,\n"
    "   :POS_FOR4, :POS_FOR5)";

constexpr const char* kUpdateAntes =
    "UPDATE ZEVRA_MAT.PROCESSO_COMPRA\n"
    "   SET DESCRICAO = :DESCRICAO, SEQUENCIAL_LOCAL_ENTREGA = :SEQUENCIAL_LOCAL_ENTREGA,\n"
    "       POS_FOR1 = :POS_FOR1, POS_FOR2 = :POS_FOR2, POS_FOR3 = :POS_FOR3,\n"
    "       POS_FOR4 = :POS_FOR4, POS_FOR5 = :POS_FOR5, REDESPACHO = :REDESPACHO\n"
    " WHERE ANO_PROCESSO = :OLD_ANO_PROCESSO AND NUMERO_PROCESSO = :OLD_NUMERO_PROCESSO";

constexpr const char* kDeleteAntes =
    "DELETE FROM ZEVRA_MAT.PROCESSO_COMPRA\n"
    " WHERE ANO_PROCESSO = :OLD_ANO_PROCESSO AND NUMERO_PROCESSO = :OLD_NUMERO_PROCESSO";

TEST(ConsultaProcessosEscritaTest, TheWritesNameTheColumnsAndValuesTheyNamedBefore) {
    EXPECT_EQ(inserted(pc::kInsert), inserted(kInsertAntes));
    EXPECT_EQ(inserted(pc::kInsert)["CODIGO_USUARIO"], "UID");
    EXPECT_EQ(updated(pc::kUpdate), updated(kUpdateAntes));
    EXPECT_EQ(squeezed(pc::kDelete), squeezed(kDeleteAntes));
}

class ConsultaProcessosTest : public DemoDatabaseTest {};

// Every situation ticked, each company over the whole period of its processes.
TEST_F(ConsultaProcessosTest, TheQueryGivesTheRowsItGaveWithTheColumnsNamedByHand) {
    const std::string feita = purchasing::ConsultaProcessos();
    const std::string antes = withColumnsNamed(feita, pc::kColumnList, kColunasAntes);
    auto session = db::Session::openAsOwner(path_);
    for (int situacao = 1; situacao <= 9; ++situacao) {
        session->execute("INSERT INTO ZEVRA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (99, " +
                         std::to_string(situacao) + ")");
    }
    const std::size_t linhas = expectSameRows(
        *session, feita, antes,
        "SELECT CODIGO_EMPRESA, MIN(DATA_ABERTURA) DATA_INICIAL, MAX(DATA_ABERTURA) DATA_FINAL\n"
        "  FROM ZEVRA_MAT.PROCESSO_COMPRA GROUP BY CODIGO_EMPRESA");
    EXPECT_GT(linhas, 1u);
}

}  // namespace
