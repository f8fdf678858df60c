// The functions of one material on a material of their own, kept in KG and bought in sacks of
// 50 kg: its conversion factors both ways, its quotation unit (the same when asked again), the
// supplier's name for it, the next free material code, and the last level of a chart of
// accounts.
#include <gtest/gtest.h>

#include "db/error.h"
#include "demo_fixture.h"
#include "test_rows.h"

namespace {

using namespace test_rows;

// Evaluates SQL expressions over a few known rows and compares the answers with a table of
// expected values. SetUp inserts the quotation, a supplier's material name, a second material and
// three accounts; value() then wraps an expression in a SELECT from DUAL, both for the table's
// cases and for the two tests that follow it. Those two change rows of their own between calls, so
// the order of their statements matters. They share the parameterized fixture but are not given a
// Case, so GetParam() must not be called in them.
struct Case {
    const char* name;
    const char* call;
    db::Value expected;
};

// GoogleTest finds this overload by the argument's type and prints the name where it would
// otherwise dump the bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class MaterialFunctionsTest : public DemoDatabaseTest, public ::testing::WithParamInterface<Case> {
  protected:
    void SetUp() override {
        session_ = db::Session::openAsOwner(path_);
        insertQuotation(*session_);
        session_->execute(
            "INSERT INTO ZEVRA_MAT.MATERIAL_FORNECEDOR (CODIGO_MATERIAL, "
            "CODIGO_FORNECEDOR, NOME_MATERIAL_FORNECEDOR) "
            "VALUES (:1, :2, 'FARINHA TIPO 1 SC 50KG')",
            {kMaterial, kSupplier});
        // A second material without purchase unit, and a chart 1 > 1.1 > 1.1.01.
        session_->execute(
            "INSERT INTO ZEVRA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_FAMILIA, "
            "CODIGO_GRUPO, CODIGO_UNIDADE_MEDIDA) VALUES (9002, 'Sem compra', 9001, "
            "1, 'TUN')");
        // Parents come before their children: 9001 is the root, 9002 lies under it and 9003 under
        // 9002. A parent of 0 means none and is bound as NULL. The single id fills every :1 of the
        // statement.
        for (auto [id, parent] :
             {std::pair{9001, 0}, std::pair{9002, 9001}, std::pair{9003, 9002}}) {
            session_->execute(
                "INSERT INTO ZEVRA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, "
                "CODIGO_EMPRESA, CONTA, CLASSIFICACAO, DESCRICAO, CODIGO_CONTA_PAI) "
                "VALUES (:1, 1, :1, 'T' || :1, 'Conta', :2)",
                {id, parent ? db::Value(parent) : db::Value()});
        }
    }

    // The expression becomes part of the SQL as it stands, so text literals inside it need their
    // own quotes, and arithmetic such as 10 * factor is done by the engine.
    db::Value value(const std::string& expression) {
        return session_->queryValue("SELECT " + expression + " FROM DUAL");
    }

    std::unique_ptr<db::Session> session_;
};

TEST_P(MaterialFunctionsTest, AnswersAsTheCallersRead) {
    // Both sides are compared as shown text, so the int 50 in the table need not have the same
    // numeric type as the factor the function returns.
    EXPECT_EQ(shown(value(GetParam().call)), shown(GetParam().expected));
}

// clang-format off
const Case kCases[] = {
    {"FactorOfThePurchaseUnit",      "ZEVRA_MAT.F_Fator_Conversao_Compra(9001, 'TSC')",   50},
    {"FactorOfTheMaterialsOwnUnit",  "ZEVRA_MAT.F_Fator_Conversao_Compra(9001, 'TKG')",   1},
    {"AUnitWithoutConversion",       "ZEVRA_MAT.F_Fator_Conversao_Compra(9001, 'TUN')",   1},
    {"NoUnit",                       "ZEVRA_MAT.F_Fator_Conversao_Compra(9001, NULL)",    1},
    {"AnUnknownMaterial",            "ZEVRA_MAT.F_Fator_Conversao_Compra(404, 'TSC')",    1},
    {"SacksIntoKilos",               "10 * ZEVRA_MAT.F_Fator_Conversao_Compra(9001, 'TSC')", 500},
    {"KilosIntoSacks",               "500 / ZEVRA_MAT.F_Fator_Conversao_Compra(9001, 'TSC')", 10},
    {"ThePurchaseUnitWins",          "zevra_mat.pkg_cotacao_compra_material.retorna_unidade_cotacao(9001, 9001, 'TKG')", "TSC"},
    {"TheUnitGivenWithoutPurchaseUnit", "zevra_mat.pkg_cotacao_compra_material.retorna_unidade_cotacao(9001, 9002, 'TKG')", "TKG"},
    {"TheMaterialsUnitWhenNoneGiven",   "zevra_mat.pkg_cotacao_compra_material.retorna_unidade_cotacao(9001, 9002, NULL)", "TUN"},
    {"TheSuppliersName",             "ZEVRA_MAT.NOME_MATERIAL(9001, 9001)",               "FARINHA TIPO 1 SC 50KG"},
    {"NoNameOfAnotherSupplier",      "ZEVRA_MAT.NOME_MATERIAL(9001, 9002)",               db::Value()},
    {"AParentHasChildren",           "ZEVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(9002)",  1},
    {"TheRootHasChildren",           "ZEVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(9001)",  1},
    {"ALeafHasNone",                 "ZEVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(9003)",  0},
    {"AnUnknownAccountHasNone",      "ZEVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(404)",   0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Calls, MaterialFunctionsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MaterialFunctionsTest, TheQuotationUnitIsTheSameWhenAskedAgain) {
    // Gives material 9002 a unit already quoted in quotation 9001. Without this row the unit
    // passed in would win, as the table's case with 'TKG' shows.
    session_->execute(
        "INSERT INTO ZEVRA_MAT.COTACAO_COMPRA_MATERIAL (ID_COTACAO_COMPRA_FORNECEDOR, "
        "CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA) VALUES (:1, 9002, 'TSC')",
        {kParticipant});
    const std::string f = "zevra_mat.pkg_cotacao_compra_material.retorna_unidade_cotacao";
    for (const char* material : {"9001", "9002"}) {
        for (const char* unit : {"'TKG'", "'TSC'", "'TUN'", "NULL"}) {
            // The first call is kept as text and nested as the third argument of the second, so
            // the engine feeds the function its own answer. Two materials and four units make
            // eight combinations, NULL included.
            const std::string once = f + "(9001, " + material + ", " + unit + ")";
            EXPECT_EQ(value(f + "(9001, " + material + ", " + once + ")"), value(once))
                << material << " " << unit;
        }
    }
    EXPECT_EQ(value(f + "(9001, 9002, 'TKG')"), db::Value("TSC")) << "the unit already quoted";
    EXPECT_EQ(value(f + "(404, 9002, 'TKG')"), db::Value("TKG")) << "in another quotation";
}

// The expected codes follow from 9002 being the highest material code, so 9003 is next. Asking
// does not use a code up: the same 9003 comes back at the second question, now with the range 9000
// to 9004 switched on.
TEST_F(MaterialFunctionsTest, ANewMaterialTakesTheNextCodeOfItsRange) {
    session_->execute("UPDATE ZEVRA.CONFIG_ZEVRA SET FAIXA_NUMERICA_ATIVAR = 0");
    EXPECT_EQ(shown(value("ZEVRA_MAT.ULTIMA_MATERIAL")), shown(9003));
    session_->execute(
        "UPDATE ZEVRA.CONFIG_ZEVRA SET FAIXA_NUMERICA_ATIVAR = 1, "
        "FAIXA_NUMERICA_SUPRIMENTO_INI = 9000, FAIXA_NUMERICA_SUPRIMENTO_FIM = 9004");
    EXPECT_EQ(shown(value("ZEVRA_MAT.ULTIMA_MATERIAL")), shown(9003));
    // The range stays switched on from the update before. No material lies between 8000 and 8999,
    // so the answer is the first code of the range.
    session_->execute(
        "UPDATE ZEVRA.CONFIG_ZEVRA SET FAIXA_NUMERICA_SUPRIMENTO_INI = 8000, "
        "FAIXA_NUMERICA_SUPRIMENTO_FIM = 8999");
    EXPECT_EQ(shown(value("ZEVRA_MAT.ULTIMA_MATERIAL")), shown(8000)) << "an empty range";
    // Codes 9001 and 9002 are both taken, so this range has no free code and the function must
    // raise an error instead of stepping outside it.
    session_->execute(
        "UPDATE ZEVRA.CONFIG_ZEVRA SET FAIXA_NUMERICA_SUPRIMENTO_INI = 9001, "
        "FAIXA_NUMERICA_SUPRIMENTO_FIM = 9002");
    try {
        value("ZEVRA_MAT.ULTIMA_MATERIAL");
        FAIL() << "a full range gave a code";
    } catch (const db::OraError& e) {
        EXPECT_EQ(e.code(), 20103) << e.what();
    }
}

}  // namespace
