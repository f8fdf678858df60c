// The parameter window's list query, made from the manifest, on rows of its own: one row per
// company the user may see, in company order, each stored value read as the manifest says
// and each derived column read through its join.
#include <gtest/gtest.h>

#include <map>

#include "database/parametro_materiais_columns.h"
#include "demo_fixture.h"

namespace {

namespace pm = database::parametro_materiais;

// Reads the list as a user with limited rights over rows that the owner has prepared. SetUp
// replaces the parameter rows and CARLA's companies and lets its session go; onlyRow() then logs
// in as CARLA, runs pm::kSelect, expects exactly one row and returns it by column name. The tests
// look at that map for joined texts, for defaults of empty values and for the presence of the
// manifest's columns.
class ParameterListTest : public DemoDatabaseTest {
  protected:
    void SetUp() override {
        auto owner = db::Session::openAsOwner(path_);
        owner->execute("DELETE ZEVRA_MAT.PARAMETRO_MATERIAIS");
        owner->execute("DELETE ZEVRA.USUARIO_EMPRESA WHERE USUARIO = 'CARLA'");
        owner->execute("INSERT INTO ZEVRA.USUARIO_EMPRESA VALUES ('CARLA', 2)");
        // The parameter rows below use this type in three columns, so it is inserted first; its
        // description is what the list shows through the join.
        owner->execute(
            "INSERT INTO ZEVRA_MAT.TIPO_MOVIMENTACAO (CODIGO_TIPO_MOVIMENTACAO, "
            "DESCRICAO, OPERACAO, CLASSIFICACAO) VALUES (9001, 'Devolução ao "
            "fornecedor', 'S', 'D')");
        // Both companies get a row, with ids 9001 and 9002, so a list that ignored the user's
        // rights would return two. The last two columns are stored as NULL for the test of
        // defaults.
        for (int company : {1, 2}) {
            owner->execute(
                "INSERT INTO ZEVRA_MAT.PARAMETRO_MATERIAIS (ID_PARAMETRO_MATERIAIS, "
                "CODIGO_EMPRESA, PORTA_IMPRESSAO_ETIQUETAS, TIPO_MOV_DEVOLUCAO_ENTRADA, "
                "TIPO_MOV_CANCEL_DEVOL_ENTRADA, TIPO_MOV_CANCEL_DEVOL_SAIDA, DIAS_FUTUROS_ESTOQUE, "
                "HR_EXECUCAO_RESERVA, VENCIMENTO_PROXIMO_MES, RESSARCIMENTO_AUTOMATICO) "
                "VALUES (9000 + :1, :1, 'PRN', 9001, 9001, 9001, 30, 0.3125, NULL, NULL)",
                {company});
        }
    }

    // The list as CARLA, who sees company 2 only, by column name.
    std::map<std::string, db::Value> onlyRow() {
        auto session = loginAs("CARLA");
        auto list = session->prepare(std::string(pm::kSelect));
        list->execute();
        std::map<std::string, db::Value> row;
        // ASSERT_TRUE cannot be used here, because it returns without a value and this function
        // returns a map.
        EXPECT_TRUE(list->next());
        for (int i = 0; i < list->columnCount(); ++i)
            row[list->column(i).name] = list->value(i);
        EXPECT_FALSE(list->next()) << "a company CARLA may not see";
        return row;
    }
};

TEST_F(ParameterListTest, ListsTheCompaniesTheUserMaySeeWithTheirJoins) {
    std::map<std::string, db::Value> row = onlyRow();
    EXPECT_EQ(row.at("CODIGO_EMPRESA"), db::Value(2));
    EXPECT_EQ(row.at("RAZAO_SOCIAL"), db::Value("Zevra Alimentos Ltda - Filial Ponta Grossa"));
    EXPECT_EQ(row.at("DESCRICAO_DEVOL_ENTRADA"), db::Value("Devolução ao fornecedor"));
    // The stored 0.3125 is a fraction of a day: 0.3125 * 24 = 7.5 hours.
    EXPECT_EQ(row.at("DESC_HR_EXECUCAO_JOB_RESERVA"), db::Value("07:30"));
    EXPECT_EQ(shown(row.at("PERC_TOLERANCIA_PRAZO_PAGTO")), "0");
    EXPECT_TRUE(row.at("DESC_PROXIMA_EXEC").isNull()) << "no job yet";
    EXPECT_EQ(row.count("SENHA_INVOICECARE"), 0u);
}

TEST_F(ParameterListTest, AnEmptyStoredValueReadsAsTheManifestSays) {
    std::map<std::string, db::Value> row = onlyRow();
    EXPECT_EQ(shown(row.at("VENCIMENTO_PROXIMO_MES")), "1");
    EXPECT_EQ(row.at("RESSARCIMENTO_AUTOMATICO"), db::Value("N"));
}

TEST_F(ParameterListTest, EveryCarriedColumnOfTheManifestIsInTheList) {
    std::map<std::string, db::Value> row = onlyRow();
    // The check works both ways: a carried column must be there, and one not carried must be
    // absent.
    for (const database::ManifestColumn& c : pm::kColumns)
        EXPECT_EQ(row.count(std::string(c.name)), c.carried ? 1u : 0u) << c.name;
}

}  // namespace
