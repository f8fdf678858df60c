// The routine library's lookups against the demo database: the statements they send, what
// they answer, and what they answer when nothing is found.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "rtl/datetime.h"
#include "rtl/exceptions.h"
#include "shell/module_context.h"
#include "shell/zevra_lookups.h"
#include "support/module_test.h"

namespace shell {
namespace {

using LookupsTest = support::ModuleTest;
using Lines = std::vector<std::string>;

TEST_F(LookupsTest, ServerValuesComeFromTheSession) {
    Connect("ANA", std::nullopt);
    Session().setClockOffset(10);
    // Date values count days, so the server's clock runs ten days ahead here and the tolerance,
    // 1.0 / 24 / 60, is one minute. An answer taken from the local clock would miss by ten days.
    EXPECT_NEAR(DataServidor(), rtl::Now() + 10, 1.0 / 24 / 60);
    EXPECT_EQ(UsuarioAtual(), "ANA");
    // With no company chosen the answer is the number 0, not Null.
    EXPECT_EQ(EmpresaAtual(), data::Variant(0));
    SetCompany(2);
    // Drops the statements of the setup and the earlier calls, leaving only the one sent by the
    // next EmpresaAtual.
    TakeTrace();
    data::Variant empresa = EmpresaAtual();
    EXPECT_EQ(empresa.Type(), data::VarType::Integer);
    EXPECT_EQ(empresa, data::Variant(2));
    EXPECT_EQ(TakeTrace(), Lines{"select ZEVRA.PKG_ZEVRA.Get_Empresa EMPRESA from dual\n"});
}

TEST_F(LookupsTest, NomeEmpresaInUpperCaseOrEmpty) {
    EXPECT_EQ(NomeEmpresa(2), "ZEVRA ALIMENTOS LTDA - FILIAL PONTA GROSSA");
    // An unknown company gives an empty text and raises nothing.
    EXPECT_EQ(NomeEmpresa(99), "");
    const std::string sql =
        "select RAZAO_SOCIAL NOME from ZEVRA_FIS.EMPRESA WHERE Codigo_Empresa=:EMPRESA\n";
    // Both calls send the same text because the code travels as a parameter. The statement holds
    // no UPPER, so the upper case comes from the routine and not from the query.
    EXPECT_EQ(TakeTrace(), (Lines{sql, sql}));
}

// Zero and negative codes get the fixed text without a statement, so this answer does not depend
// on the table.
TEST_F(LookupsTest, NomeEmpresaOfNoCompanyAsksNothing) {
    EXPECT_EQ(NomeEmpresa(0), "<Todas>");
    EXPECT_EQ(NomeEmpresa(-3), "<Todas>");
    EXPECT_TRUE(TakeTrace().empty());
}

TEST_F(LookupsTest, ValorConfiguracaoReadsTheOneRow) {
    // The answer keeps the type of the column: a number here, a text for the mask below.
    EXPECT_EQ(ValorConfiguracao("CODIGO_PAIS_EMPRESA"), data::Variant(1058));
    EXPECT_EQ(ValorConfiguracao("MASCARA_CNPJ"), data::Variant("99.999.999/9999-99"));
    EXPECT_TRUE(ValorConfiguracao("FAIXA_NUMERICA_USUARIO").IsNull());
    EXPECT_EQ(TakeTrace().front(), "SELECT CODIGO_PAIS_EMPRESA FROM ZEVRA.CONFIG_ZEVRA\n");
}

// A missing row answers Null just like a column that is NULL in the previous case, so a caller
// cannot tell the two apart.
TEST_F(LookupsTest, ValorConfiguracaoOfAnEmptyTableIsNull) {
    Session().execute("DELETE ZEVRA.CONFIG_ZEVRA");
    EXPECT_TRUE(ValorConfiguracao("CODIGO_PAIS_EMPRESA").IsNull());
}

TEST_F(LookupsTest, ValorConfiguracaoOfAMissingColumnRaisesTheDatabaseError) {
    EXPECT_THROW(
        {
            try {
                ValorConfiguracao("COLUNA_QUE_NAO_EXISTE");
            } catch (const rtl::EDatabaseError& e) {
                // ORA-00904 is Oracle's error for an invalid identifier. The handler checks the
                // text and rethrows, because without the rethrow the surrounding EXPECT_THROW
                // would see no exception.
                EXPECT_NE(std::string(e.what()).find("ORA-00904"), std::string::npos) << e.what();
                throw;
            }
        },
        rtl::EDatabaseError);
}

TEST_F(LookupsTest, ProximoSequencialTrimsTheNameAndCounts) {
    // The first number depends on what the sequence has already given out, so the test only
    // compares the second with it.
    double first = ProximoSequencial("  ZEVRA.SQ_NOTIFICACAO ");
    EXPECT_EQ(ProximoSequencial("ZEVRA.SQ_NOTIFICACAO"), first + 1);
    // The front of the trace belongs to the call with blanks around the name, which shows that
    // they were removed before the name went into the statement.
    EXPECT_EQ(TakeTrace().front(), "SELECT ZEVRA.SQ_NOTIFICACAO.NEXTVAL SEQUENCIAL FROM DUAL\n");
}

TEST_F(LookupsTest, ProximoSequencialOfAMissingSequence) {
    try {
        ProximoSequencial(" ZEVRA.SQ_NENHUMA ");
        // Reached only if the call returns, which would otherwise let the test pass without
        // checking the message.
        FAIL() << "no exception";
    } catch (const rtl::Exception& e) {
        // The message quotes the sequence without the blanks that were passed in.
        EXPECT_STREQ(e.what(), "Sequence ZEVRA.SQ_NENHUMA não existe!");
    }
}

TEST_F(LookupsTest, BuscaValorWithoutConditionSendsOneLine) {
    EXPECT_EQ(BuscaValor("ZEVRA_VEN.ENTIDADE", "NOME", "CODIGO_ENTIDADE", "", 1002),
              data::Variant("Embalagens Iguaçu Ltda"));
    EXPECT_EQ(TakeTrace(),
              Lines{"SELECT NOME FROM ZEVRA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = :1\n"});
}

TEST_F(LookupsTest, BuscaValorWithConditionSendsTwoLines) {
    // Entity 3 exists but is inactive, so the same key finds nothing under ATIVA = 1 and its name
    // under ATIVA = 0.
    EXPECT_TRUE(BuscaValor("ZEVRA_VEN.ENTIDADE", "NOME", "ID_ENTIDADE", "ATIVA = 1", 3).IsNull());
    EXPECT_EQ(BuscaValor("ZEVRA_VEN.ENTIDADE", "NOME", "ID_ENTIDADE", "ATIVA = 0", 3),
              data::Variant("Transportes Serra do Mar Ltda"));
    // The parentheses keep the condition together: with A OR B inside, the key test still applies
    // to both halves, whereas without them AND would bind to A alone.
    EXPECT_EQ(TakeTrace().back(),
              "SELECT NOME FROM ZEVRA_VEN.ENTIDADE WHERE ID_ENTIDADE = :1\nAND (ATIVA = 0)\n");
}

TEST_F(LookupsTest, BuscaValorSendsTheKeyAsText) {
    // The server converts the text back to the column's type, a date in the local format.
    Session().execute(
        "UPDATE ZEVRA.CONFIG_ZEVRA SET FAIXA_NUMERICA_DATA_ATIVACAO = "
        "TO_DATE('18/12/2026', 'DD/MM/YYYY')");
    // The stored date has no time of day, so a key sent as text can still match it.
    EXPECT_EQ(BuscaValor("ZEVRA.CONFIG_ZEVRA", "ID_CONFIG_ZEVRA", "FAIXA_NUMERICA_DATA_ATIVACAO",
                         "", data::Variant::FromDate(rtl::EncodeDate(2026, 12, 18))),
              data::Variant(1));
    EXPECT_EQ(BuscaValor("ZEVRA_VEN.LAYOUT_EXP", "DESCRICAO", "ID_LAYOUT_EXP", "", "2"),
              data::Variant("Etiqueta de material 80x40 (antiga)"));
}

// A module whose profile binds values with their own type and answers text (Quintoral_3).
TEST_F(LookupsTest, BuscaValorAsTheProfileSays) {
    // These two settings are independent: the first decides how the key is bound, the second what
    // type the answer has. The number 1003 therefore comes back as the text "1003".
    Context().valueBinding = ValueBinding::OwnType;
    Context().lookupAnswersText = true;
    data::Variant codigo =
        BuscaValor("ZEVRA_VEN.ENTIDADE", "CODIGO_ENTIDADE", "ID_ENTIDADE", "", 3);
    EXPECT_EQ(codigo.Type(), data::VarType::UString);
    EXPECT_EQ(codigo, data::Variant("1003"));
    // Answering in text does not turn a missing row into an empty string; it stays Null.
    EXPECT_TRUE(BuscaValor("ZEVRA_VEN.ENTIDADE", "NOME", "ID_ENTIDADE", "", 77).IsNull());
    // The key keeps its time of day, which its text in the module's format would lose.
    Session().execute(
        "UPDATE ZEVRA.CONFIG_ZEVRA SET FAIXA_NUMERICA_DATA_ATIVACAO = "
        "TO_DATE('18/12/2026 10:30', 'DD/MM/YYYY HH24:MI')");
    // A date-time is whole days plus a fraction, so adding the two parts gives 10:30 on that day.
    // The row matches only if the fraction survives the binding.
    rtl::TDateTime at = rtl::EncodeDate(2026, 12, 18) + rtl::EncodeTime(10, 30, 0, 0);
    EXPECT_EQ(BuscaValor("ZEVRA.CONFIG_ZEVRA", "ID_CONFIG_ZEVRA", "FAIXA_NUMERICA_DATA_ATIVACAO",
                         "", data::Variant::FromDate(at)),
              data::Variant("1"));
}

// The parameters follow the order of the column list and carry the column names, so they can be
// read by position or matched by name.
TEST_F(LookupsTest, BuscaRegistroGivesOneParameterPerColumn) {
    auto registro =
        BuscaRegistro("ZEVRA_VEN.ENTIDADE", "CODIGO_ENTIDADE, NOME, E_MAIL", "ID_ENTIDADE", "", 3);
    ASSERT_NE(registro, nullptr);
    ASSERT_EQ(registro->Count(), 3);
    const data::TParam& codigo = (*registro)[0];
    EXPECT_EQ(codigo.Name(), "CODIGO_ENTIDADE");
    // The declared type follows the numeric column while the value itself is held as text. Code
    // reading Value() directly gets the string "1003" and has to convert it.
    EXPECT_EQ(codigo.DataType(), data::TFieldType::ftFloat);
    EXPECT_EQ(codigo.ParamType(), data::TParamType::ptInputOutput);
    EXPECT_EQ(codigo.Value().Type(), data::VarType::UString);
    EXPECT_EQ(codigo.Value(), data::Variant("1003"));
    EXPECT_EQ((*registro)[1].Value(), data::Variant("Transportes Serra do Mar Ltda"));
    EXPECT_EQ((*registro)[1].DataType(), data::TFieldType::ftString);
    EXPECT_EQ((*registro)[2].Name(), "E_MAIL");
    // An address with no content is expected as an empty string, not as Null.
    EXPECT_EQ((*registro)[2].Value(), data::Variant(""));
}

// Entity 3 exists but fails the extra condition. The result is a null pointer and not an empty
// list, so callers have to test it before using Count.
TEST_F(LookupsTest, BuscaRegistroOfNoRowIsNil) {
    EXPECT_EQ(BuscaRegistro("ZEVRA_VEN.ENTIDADE", "NOME", "ID_ENTIDADE", "ATIVA = 1", 3), nullptr);
}

TEST_F(LookupsTest, ActiveFlagsWithZeroForNoRow) {
    EXPECT_EQ(LayoutExportacaoAtivo(1), 1);
    EXPECT_EQ(LayoutExportacaoAtivo(2), 0);
    EXPECT_EQ(LayoutExportacaoAtivo(77), 0);
    // Sets up the third way to reach 0: entity 2 has a NULL flag, entity 3 a flag of 0 and entity
    // 77 no row at all. The answer does not distinguish them.
    Session().execute("UPDATE ZEVRA_VEN.ENTIDADE SET ATIVA = NULL WHERE ID_ENTIDADE = 2");
    EXPECT_EQ(EntidadeAtiva(1), 1);
    EXPECT_EQ(EntidadeAtiva(2), 0);
    EXPECT_EQ(EntidadeAtiva(3), 0);
    EXPECT_EQ(EntidadeAtiva(77), 0);
    std::vector<std::string> trace = TakeTrace();
    EXPECT_EQ(trace.front(),
              "SELECT ativo FROM zevra_ven.layout_exp WHERE id_layout_exp = :ID_LAYOUT_EXP\n");
    EXPECT_EQ(trace.back(),
              "SELECT ativa FROM zevra_ven.entidade WHERE id_entidade = :ID_ENTIDADE\n");
}

// Each lookup that pastes names into its statement refuses text that is no name, before
// anything reaches the database.
struct InjectionCase {
    const char* name;
    // Wrapped in a function so that the lookup runs inside the test's EXPECT_THROW and not while
    // the table is being built.
    std::function<void()> call;
};

class LookupInjectionTest : public support::ModuleTest,
                            public ::testing::WithParamInterface<InjectionCase> {};

TEST_P(LookupInjectionTest, RefusesBeforeSending) {
    EXPECT_THROW(GetParam().call(), rtl::Exception);
    // The exception alone could also come from the database; an empty trace shows that the text
    // was refused before a statement was sent.
    EXPECT_TRUE(TakeTrace().empty());
}

// The rows cover the different places where text is pasted into a statement: table, field, key
// field, condition, column list, configuration column and sequence. The last row shows the limit
// of trimming: blanks around a sequence name are dropped, but one inside it is refused.
const InjectionCase kInjectionCases[] = {
    {"table_with_statement",
     [] { BuscaValor("ZEVRA_VEN.ENTIDADE; DELETE ZEVRA_VEN.ENTIDADE", "NOME", "ID", "", 1); }},
    {"field_with_subquery",
     [] { BuscaValor("ZEVRA_VEN.ENTIDADE", "(SELECT 1 FROM DUAL)", "ID_ENTIDADE", "", 1); }},
    {"key_field_with_or", [] { BuscaValor("ZEVRA_VEN.ENTIDADE", "NOME", "1=1 OR ID", "", 1); }},
    {"condition_with_comment",
     [] { BuscaValor("ZEVRA_VEN.ENTIDADE", "NOME", "ID_ENTIDADE", "1 = 1) --", 1); }},
    {"condition_with_second_statement",
     [] { BuscaValor("ZEVRA_VEN.ENTIDADE", "NOME", "ID_ENTIDADE", "1 = 1); DROP (X", 1); }},
    {"record_fields_with_expression",
     [] { BuscaRegistro("ZEVRA_VEN.ENTIDADE", "NOME, NOME || USER", "ID_ENTIDADE", "", 1); }},
    {"record_condition_unclosed_quote",
     [] { BuscaRegistro("ZEVRA_VEN.ENTIDADE", "NOME", "ID_ENTIDADE", "NOME = 'x", 1); }},
    {"configuration_column_with_from", [] { ValorConfiguracao("SENHA FROM ZEVRA.USUARIO --"); }},
    {"sequence_with_blank_inside", [] { ProximoSequencial("ZEVRA.SQ_NOTIFICACAO X"); }},
};

INSTANTIATE_TEST_SUITE_P(Cases, LookupInjectionTest, ::testing::ValuesIn(kInjectionCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace shell
