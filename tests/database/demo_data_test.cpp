// The demo company is one a buyer can work in: every step of the purchasing road finds rows
// (requests to approve and to bind, contracts, homologations, stock and consumption), every
// stocked material has stock, consumption and a last purchase, a new row typed in a window
// takes a key no demo row holds, and every CNPJ and CPF is typed as the system writes it and
// has true check digits (11.222.333/0001-81 does, ...-82 does not).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo_fixture.h"

namespace {

// One parameter of the two suites below. Whether the count must be positive or zero is decided by
// the suite that runs it, not by the case.
struct CountCase {
    // Becomes the last part of the test's name through the generator given to
    // INSTANTIATE_TEST_SUITE_P, so it must be unique within its array and hold only letters,
    // digits or underscores.
    const char* name;
    // Must yield a single integer, as count() reads one value. In kShown it counts rows that show
    // the state named; in kEvery it counts rows that lack the thing named, so the condition is
    // written in the negative.
    const char* sql;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CountCase. Without it a parameter would be printed as the raw bytes of its two pointers.
void PrintTo(const CountCase& c, std::ostream* os) {
    *os << c.name;
}

// Run as the buyer, so that the views of the companies a user sees count what she sees.
class DemoDataTest : public DemoDatabaseTest {
  protected:
    // The base class has built path_ as a member initializer by the time this runs, so the login
    // finds a finished database. loginAs also enables the role, without which the tables would not
    // be visible.
    void SetUp() override { session_ = loginAs("ANA"); }

    // Takes a complete statement and expects one numeric value back, which each SELECT COUNT(*)
    // gives even when no row matches.
    std::int64_t count(const char* sql) { return session_->queryValue(sql).asInteger(); }

    // Being a member of the derived class, it is destroyed before the base's path_ and dir_, so
    // the session is released while the directory object still exists.
    std::unique_ptr<db::Session> session_;
};

// WithParamInterface is used in place of TestWithParam because DemoDataTest already derives from
// ::testing::Test, and a second Test base would make the class ambiguous.
class DemoShowsTest : public DemoDataTest, public ::testing::WithParamInterface<CountCase> {};

// Runs once per entry of kShown, each time on a new demo database. One matching row is enough, so
// demo rows can be added freely, while removing the last example of a state fails the test that
// carries its name.
TEST_P(DemoShowsTest, AtLeastOneRow) {
    EXPECT_GT(count(GetParam().sql), 0) << GetParam().sql;
}

// clang-format off
const CountCase kShown[] = {
    {"RequestsAwaitingApproval",
     "SELECT COUNT(*) FROM ZEVRA_MAT.V_SOLICITACAO_COMPRA_USUARIO WHERE APROVADO = 'P'"},
    {"AClosedBatchWithApprovedRequests",
     "SELECT COUNT(*) FROM ZEVRA_MAT.SOLICITACAO_LOTE L WHERE L.DATA_FECHAMENTO IS NOT NULL "
     "AND EXISTS (SELECT 1 FROM ZEVRA_MAT.V_SOLICITACAO_COMPRA_USUARIO S "
     "WHERE S.ID_SOLICITACAO_LOTE = L.ID_SOLICITACAO_LOTE AND S.APROVADO = 'S')"},
    {"ADirectApplicationRequest",
     "SELECT COUNT(*) FROM ZEVRA_MAT.V_SOLICITACAO_COMPRA_USUARIO WHERE TIPO = 2"},
    {"AMaterialQuotedInAnotherUnit",
     "SELECT COUNT(*) FROM ZEVRA_MAT.V_CONVERSAO_UNIDADE WHERE UNIDADE_COMPRA = 1 "
     "AND ZEVRA_MAT.F_FATOR_CONVERSAO_COMPRA(CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO) > 1"},
    {"ABrcTracedMaterial",
     "SELECT COUNT(*) FROM ZEVRA_MAT.V_MATERIAL WHERE ID_TIPO_MATERIAL_BRC IS NOT NULL"},
    {"AHomologationInForce",
     "SELECT COUNT(*) FROM ZEVRA_MAT.V_BRC_HOMOLOG_FORNCEDOR WHERE DESCRICAO_SITUACAO = 'Vigente'"},
    {"AHomologationThatIsNot",
     "SELECT COUNT(*) FROM ZEVRA_MAT.V_BRC_HOMOLOG_FORNCEDOR WHERE DESCRICAO_SITUACAO <> 'Vigente'"},
    {"ABlockedSupplier",
     "SELECT COUNT(*) FROM ZEVRA_MAT.FORNECEDOR WHERE SITUACAO = 'B'"},
    {"AContractInForce",
     "SELECT COUNT(*) FROM ZEVRA_MAT.CONTRATO_FORNECEDOR WHERE SITUACAO = 'A' "
     "AND DATA_BAIXA IS NULL AND DATA_VALIDADE >= TRUNC(SYSDATE)"},
    {"ATitleInDollarsWorthMoreInReais",
     "SELECT COUNT(*) FROM ZEVRA_FIN.TITULO_PAGAR WHERE "
     "ZEVRA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(SEQUENCIAL_TITULO_PAGAR, SYSDATE, 1) > "
     "ZEVRA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(SEQUENCIAL_TITULO_PAGAR, SYSDATE, 0)"},
    {"ATitlePaidInPart",
     "SELECT COUNT(*) FROM ZEVRA_FIN.TITULO_PAGAR WHERE "
     "ZEVRA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(SEQUENCIAL_TITULO_PAGAR) BETWEEN 0.01 AND VALOR - 0.01"},
    {"ATermInInstalments",
     "SELECT COUNT(*) FROM ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA C WHERE (SELECT COUNT(*) "
     "FROM ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM I "
     "WHERE I.ID_CONDICAO_PAGAMENTO_COMPRA = C.ID_CONDICAO_PAGAMENTO_COMPRA) > 1"},
    {"AParentAccount",
     "SELECT COUNT(*) FROM ZEVRA_FIS.CONTA_CONTABIL "
     "WHERE ZEVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CODIGO_CONTA_CONTABIL) = 1"},
    {"ALeafAccount",
     "SELECT COUNT(*) FROM ZEVRA_FIS.CONTA_CONTABIL "
     "WHERE ZEVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CODIGO_CONTA_CONTABIL) = 0"},
    {"AMaterialBelowItsMinimum",
     "SELECT COUNT(*) FROM ZEVRA_MAT.ESTOQUE WHERE ATIVO = 1 AND ESTOQUE_MINIMO > "
     "ZEVRA_MAT.ESTOQUE_ATUAL_ALMOXARIFADO(CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, SYSDATE)"},
    {"ADirectOrderToSend",
     "SELECT COUNT(*) FROM ZEVRA_MAT.V_ORDEM_COMPRA_DIRETA V WHERE V.SITUACAO_COMPRA NOT IN "
     "('Pendente', 'Liberado Aprovação', 'Reprovado') AND V.PREVISAO_ENTREGA IS NOT NULL AND EXISTS "
     "(SELECT 1 FROM ZEVRA_MAT.ITEM_COMPRA I WHERE I.NUMERO_ORDEM_COMPRA = V.NUMERO_ORDEM_COMPRA)"},
    {"ADirectOrderInDollars",
     "SELECT COUNT(*) FROM ZEVRA_MAT.V_ORDEM_COMPRA_DIRETA WHERE CIFRA = 'US$'"},
    {"ADirectOrderFromASalesOrder",
     "SELECT COUNT(*) FROM ZEVRA_MAT.V_ORDEM_COMPRA_DIRETA WHERE ORIGEM_DESCRICAO = 'Ordem Venda'"},
    {"ADirectOrderWhoseCategoryAsksForAJustification",
     "SELECT COUNT(*) FROM ZEVRA_MAT.V_ORDEM_COMPRA_DIRETA WHERE SOLICITA_JUSTIFICATIVA = 1"},
    {"AnItemLeftOutOfAnApprovedOrder",
     "SELECT COUNT(*) FROM ZEVRA_MAT.ITEM_COMPRA I JOIN ZEVRA_MAT.ORDEM_COMPRA O "
     "ON O.ANO_ORDEM_COMPRA = I.ANO_ORDEM_COMPRA AND O.NUMERO_ORDEM_COMPRA = I.NUMERO_ORDEM_COMPRA "
     "WHERE O.APROVADO = 'S' AND I.APROVADO = 0"},
    {"AnAdvanceInstalment",
     "SELECT COUNT(*) FROM ZEVRA_MAT.PAGAMENTO_ORDEM WHERE GERAR_ADIANTAMENTO = 1"},
    {"AWorkflowStepStillDue",
     "SELECT COUNT(*) FROM ZEVRA_GER.HISTORICO_WORKFLOW WHERE RESPOSTA IS NULL"},
    {"AnOrderApprovedOutsideTheWorkflow",
     "SELECT COUNT(*) FROM ZEVRA_MAT.APROVACAO_ORDEM_COMPRA"},
    {"AReceiptAfterTheForecast",
     "SELECT COUNT(*) FROM ZEVRA_MAT.ORDEM_COMPRA_ENTREGUE E JOIN ZEVRA_MAT.ORDEM_COMPRA O "
     "ON O.ANO_ORDEM_COMPRA = E.ANO_ORDEM_COMPRA AND O.NUMERO_ORDEM_COMPRA = E.NUMERO_ORDEM_COMPRA "
     "JOIN ZEVRA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = E.SEQUENCIAL_NOTA_ENTRADA "
     "WHERE O.DIRETA = 1 AND N.DATA_ENTRADA > O.PREVISAO_ENTREGA"},
    {"AReceiptOnTime",
     "SELECT COUNT(*) FROM ZEVRA_MAT.ORDEM_COMPRA_ENTREGUE E JOIN ZEVRA_MAT.ORDEM_COMPRA O "
     "ON O.ANO_ORDEM_COMPRA = E.ANO_ORDEM_COMPRA AND O.NUMERO_ORDEM_COMPRA = E.NUMERO_ORDEM_COMPRA "
     "JOIN ZEVRA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = E.SEQUENCIAL_NOTA_ENTRADA "
     "WHERE O.DIRETA = 1 AND N.DATA_ENTRADA <= O.PREVISAO_ENTREGA"},
    {"AnOpenReceivingDivergence",
     "SELECT COUNT(*) FROM ZEVRA_MAT.NOTA_ENTRADA_OCORRENCIA WHERE SITUACAO <> 'R'"},
    {"AResolvedReceivingDivergence",
     "SELECT COUNT(*) FROM ZEVRA_MAT.NOTA_ENTRADA_OCORRENCIA WHERE SITUACAO = 'R'"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Demo, DemoShowsTest, ::testing::ValuesIn(kShown),
                         [](const auto& info) { return std::string(info.param.name); });

// A fixture class apart from DemoShowsTest because GoogleTest ties parameters to the class: with a
// shared one, the entries of both arrays would run through both tests, and their expectations are
// opposite.
class DemoLacksNothingTest : public DemoDataTest,
                             public ::testing::WithParamInterface<CountCase> {};

// The queries count offenders, so 0 means that nobody lacks the thing. For the default delivery
// place, a company with one default is not counted, while a company with none or with two is,
// because the condition is "<> 1". The statement is printed on failure so that it can be run by
// hand to find the rows.
TEST_P(DemoLacksNothingTest, NoRowIsMissingIt) {
    EXPECT_EQ(count(GetParam().sql), 0) << GetParam().sql;
}

// clang-format off
const CountCase kEvery[] = {
    {"ApprovedRequestsToBindOfACompany",
     "SELECT COUNT(*) FROM ZEVRA_FIS.EMPRESA E WHERE NOT EXISTS (SELECT 1 "
     "FROM ZEVRA_MAT.V_SOLICITACAO_COMPRA_USUARIO S WHERE S.CODIGO_EMPRESA = E.CODIGO_EMPRESA "
     "AND S.APROVADO = 'S' AND S.ANO_PROCESSO IS NULL AND S.DATA_BAIXA IS NULL)"},
    {"StockOfAnActiveStockRow",
     "SELECT COUNT(*) FROM ZEVRA_MAT.ESTOQUE WHERE ATIVO = 1 AND "
     "ZEVRA_MAT.ESTOQUE_ATUAL_ALMOXARIFADO(CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, SYSDATE) <= 0"},
    {"ConsumptionOfAnActiveStockRow",
     "SELECT COUNT(*) FROM ZEVRA_MAT.ESTOQUE E JOIN ZEVRA_MAT.ALMOXARIFADO A "
     "ON A.CODIGO_ALMOXARIFADO = E.CODIGO_ALMOXARIFADO WHERE E.ATIVO = 1 AND "
     "ZEVRA_MAT.PKG_SOLICITACAO_COMPRA.CONSUMO_MEDIO_TRIMESTRE(E.CODIGO_MATERIAL, SYSDATE, "
     "A.CODIGO_EMPRESA) = 0"},
    {"ALastPurchaseOfAStockedMaterial",
     "SELECT COUNT(*) FROM ZEVRA_MAT.ESTOQUE E JOIN ZEVRA_MAT.ALMOXARIFADO A "
     "ON A.CODIGO_ALMOXARIFADO = E.CODIGO_ALMOXARIFADO WHERE E.ATIVO = 1 AND "
     "ZEVRA_MAT.PKG_SOLICITACAO_COMPRA.VALOR_ULTIMA_COMPRA(E.CODIGO_MATERIAL, SYSDATE, "
     "A.CODIGO_EMPRESA) IS NULL"},
    {"TheParameterRowOfACompany",
     "SELECT COUNT(*) FROM ZEVRA_FIS.EMPRESA E WHERE NOT EXISTS (SELECT 1 "
     "FROM ZEVRA_MAT.PARAMETRO_MATERIAIS P WHERE P.CODIGO_EMPRESA = E.CODIGO_EMPRESA)"},
    {"TheValueBandsOfAParameterRow",
     "SELECT COUNT(*) FROM ZEVRA_MAT.PARAMETRO_MATERIAIS P WHERE NOT EXISTS (SELECT 1 "
     "FROM ZEVRA_MAT.PARAMETRO_COTACAO_PARTICIPANTE B "
     "WHERE B.ID_PARAMETRO_MATERIAIS = P.ID_PARAMETRO_MATERIAIS)"},
    {"TheDefaultDeliveryPlaceOfACompany",
     "SELECT COUNT(*) FROM ZEVRA_FIS.EMPRESA E WHERE (SELECT COUNT(*) "
     "FROM ZEVRA_MAT.LOCAL_ENTREGA L WHERE L.CODIGO_EMPRESA = E.CODIGO_EMPRESA "
     "AND L.LOCAL_DEFAULT = 1) <> 1"},
    {"TheEmployeeOfADemoUser",
     "SELECT COUNT(*) FROM ZEVRA.USUARIO U WHERE NOT EXISTS (SELECT 1 "
     "FROM ZEVRA_RH.FUNCIONARIO F WHERE F.USERNAME = U.USUARIO)"},
    {"TheCompaniesOfADemoUser",
     "SELECT COUNT(*) FROM ZEVRA.USUARIO U WHERE NOT EXISTS (SELECT 1 "
     "FROM ZEVRA.USUARIO_EMPRESA E WHERE E.USUARIO = U.USUARIO)"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Demo, DemoLacksNothingTest, ::testing::ValuesIn(kEvery),
                         [](const auto& info) { return std::string(info.param.name); });

// The sequence that keys each table the demo fills.
struct SequenceCase {
    // May appear in more than one entry: SQ_NUMERO_ORDEM_COMPRA feeds both NUMERO_ORDEM_COMPRA and
    // SEQUENCIAL_ORDEM_COMPRA, so it has to be ahead of the higher of the two columns.
    const char* sequence;
    // May repeat as well, when a table has two keyed columns: SOLICITACAO_COMPRA takes
    // NUMERO_SOLICITACAO and ID_SOLICITACAO_COMPRA from different sequences.
    const char* table;
    // The numeric column that receives the sequence's value; it goes inside MAX(), so it has to be
    // a column of the table in the same entry.
    const char* key;
};

// clang-format off
const SequenceCase kSequences[] = {
    {"ZEVRA_FIN.SQ_FERIADO",                       "ZEVRA_FIN.FERIADO",                        "ID_FERIADO"},
    {"ZEVRA_FIN.SQ_DADOS_PAGAMENTO_FORNECEDOR",    "ZEVRA_FIN.DADOS_PAGAMENTO_FORNECEDOR",     "SEQUENCIAL"},
    {"ZEVRA_FIN.SQ_TITULO_PAGAR",                  "ZEVRA_FIN.TITULO_PAGAR",                   "SEQUENCIAL_TITULO_PAGAR"},
    {"ZEVRA_FIN.SQ_PAGAMENTO_FATURA",              "ZEVRA_FIN.PAGAMENTO_FATURA",               "ID_PAGAMENTO_FATURA"},
    {"ZEVRA_FIS.SQ_CONTA_CONTABIL",                "ZEVRA_FIS.CONTA_CONTABIL",                 "CODIGO_CONTA_CONTABIL"},
    {"ZEVRA_GER.SQ_ALCADA_WF",                     "ZEVRA_GER.ALCADA_WF",                      "ID_ALCADA_WF"},
    {"ZEVRA_GER.SQ_ALCADA_WF_GRUPO",               "ZEVRA_GER.ALCADA_WF_GRUPO",                "ID_ALCADA_WF_GRUPO"},
    {"ZEVRA_GER.SQ_ALCADA_WF_GRUPO_VALOR",         "ZEVRA_GER.ALCADA_WF_GRUPO_VALOR",          "ID_ALCADA_WF_GRUPO_VALOR"},
    {"ZEVRA_GER.SQ_ALCADA_WF_CUSTO",               "ZEVRA_GER.ALCADA_WF_CUSTO",                "ID_ALCADA_WF_CUSTO"},
    {"ZEVRA_MAN.SQ_ORDEM_SERVICO",                 "ZEVRA_MAN.ORDEM_SERVICO",                  "SEQUENCIAL_ORDEM_SERVICO"},
    {"ZEVRA_MAT.SQ_BRC_HOMOLOG_FORNECEDOR",        "ZEVRA_MAT.BRC_HOMOLOG_FORNECEDOR",         "ID_HOMOLOG_FORNECEDOR"},
    {"ZEVRA_MAT.SQ_BRC_HOMOLOG_FORNEC_MATERIAL",   "ZEVRA_MAT.BRC_HOMOLOG_FORNEC_MATERIAL",    "ID_HOMOLOG_FORNEC_MATERIAL"},
    {"ZEVRA_MAT.SQ_CONDICAO_PAGAMENTO_COMPRA",     "ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA",      "ID_CONDICAO_PAGAMENTO_COMPRA"},
    {"ZEVRA_MAT.SQ_CONDICAO_PAGAMENTO_COMPRA_I",   "ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM", "ID_CONDICAO_PAGAMENTO_COMPRA_I"},
    {"ZEVRA_MAT.SQ_CONTRATO_FORNECEDOR",           "ZEVRA_MAT.CONTRATO_FORNECEDOR",            "ID_CONTRATO_FORNECEDOR"},
    {"ZEVRA_MAT.SQ_COTACAO_COMPRA",                "ZEVRA_MAT.COTACAO_COMPRA",                 "ID_COTACAO_COMPRA"},
    {"ZEVRA_MAT.SQ_COTACAO_COMPRA_FORNECEDOR",     "ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR",      "ID_COTACAO_COMPRA_FORNECEDOR"},
    {"ZEVRA_MAT.SQ_COTACAO_COMPRA_MATERIAL_LOG",   "ZEVRA_MAT.COTACAO_COMPRA_MATERIAL_LOG",    "ID_COTACAO_COMPRA_MATERIAL_LOG"},
    {"ZEVRA_MAT.SQ_CONTRATO_FORNECEDOR_ITEM",      "ZEVRA_MAT.CONTRATO_FORNECEDOR_ITEM",       "ID_CONTRATO_FORNECEDOR_ITEM"},
    {"ZEVRA_MAT.SQ_CONVERSAO_UNIDADE",             "ZEVRA_MAT.CONVERSAO_UNIDADE",              "ID_CONVERSAO_UNIDADE"},
    {"ZEVRA_MAT.SQ_HISTORICO_BLOQUEIO_MATERIAL",   "ZEVRA_MAT.HISTORICO_BLOQUEIO_MATERIAL",    "ID_HISTORICO_BLOQUEIO_MATERIAL"},
    {"ZEVRA_MAT.SQ_NOTA_ENTRADA",                  "ZEVRA_MAT.NOTA_ENTRADA",                   "SEQUENCIAL_NOTA_ENTRADA"},
    {"ZEVRA_MAT.SQ_ITEM_ENTRADA",                  "ZEVRA_MAT.ITEM_ENTRADA",                   "ID_ITEM_ENTRADA"},
    {"ZEVRA_MAT.SQ_LOCAL_ENTREGA",                 "ZEVRA_MAT.LOCAL_ENTREGA",                  "SEQUENCIAL_LOCAL_ENTREGA"},
    {"ZEVRA_MAT.SQ_MOVIMENTO_ESTOQUE",             "ZEVRA_MAT.MOVIMENTO_ESTOQUE",              "ID_MOVIMENTO_ESTOQUE"},
    {"ZEVRA_MAT.SQ_SOLICITACAO_COMPRA",            "ZEVRA_MAT.SOLICITACAO_COMPRA",             "NUMERO_SOLICITACAO"},
    {"ZEVRA_MAT.SQ_ID_SOLICITACAO_COMPRA",         "ZEVRA_MAT.SOLICITACAO_COMPRA",             "ID_SOLICITACAO_COMPRA"},
    {"ZEVRA_MAT.SQ_SOLICITACAO_LOTE",              "ZEVRA_MAT.SOLICITACAO_LOTE",               "ID_SOLICITACAO_LOTE"},
    {"ZEVRA_MAT.SQ_NUMERO_PROCESSO_COMPRA",        "ZEVRA_MAT.PROCESSO_COMPRA",                "NUMERO_PROCESSO"},
    {"ZEVRA_MAT.SQ_COTACAO_COMPRA",                "ZEVRA_MAT.COTACAO_COMPRA",                 "ID_COTACAO_COMPRA"},
    {"ZEVRA_MAT.SQ_COTACAO_COMPRA_FORNECEDOR",     "ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR",      "ID_COTACAO_COMPRA_FORNECEDOR"},
    {"ZEVRA_MAT.SQ_NUMERO_ORDEM_COMPRA",           "ZEVRA_MAT.ORDEM_COMPRA",                   "NUMERO_ORDEM_COMPRA"},
    {"ZEVRA_MAT.SQ_NUMERO_ORDEM_COMPRA",           "ZEVRA_MAT.ORDEM_COMPRA",                   "SEQUENCIAL_ORDEM_COMPRA"},
    {"ZEVRA_MAT.SQ_ITEM_COMPRA",                   "ZEVRA_MAT.ITEM_COMPRA",                    "ID_ITEM_COMPRA"},
    {"ZEVRA_MAT.SQ_PARAMETRO_MATERIAIS",           "ZEVRA_MAT.PARAMETRO_MATERIAIS",            "ID_PARAMETRO_MATERIAIS"},
    {"ZEVRA_MAT.SQ_PARAM_COTACAO_PARTICIPANTE",    "ZEVRA_MAT.PARAMETRO_COTACAO_PARTICIPANTE", "ID_PARAM_COTACAO_PARTICIPANTE"},
    {"ZEVRA_MAT.SQ_PARAMETRO_MATERIAIS_USUARIO",   "ZEVRA_MAT.PARAMETRO_MATERIAIS_USUARIO_CP", "ID_PARAMETRO_MATERIAIS_USUARIO"},
    {"ZEVRA_MAT.SQ_PARAMETRO_MAT_CONF_CEGA",       "ZEVRA_MAT.PARAMETRO_MAT_CONF_CEGA",        "ID_PARAMETRO_MAT_CONF_CEGA"},
    {"ZEVRA_VEN.SQ_ENTIDADE_EMAIL",                "ZEVRA_VEN.ENTIDADE_EMAIL",                 "ID_ENTIDADE_EMAIL"},
    {"ZEVRA_MAT.SQ_CATEGORIA_COMPRA_DIRETA",       "ZEVRA_MAT.CATEGORIA_COMPRA_DIRETA",        "ID_CATEGORIA_COMPRA_DIRETA"},
    {"ZEVRA_MAT.SQ_PAGAMENTO_ORDEM",               "ZEVRA_MAT.PAGAMENTO_ORDEM",                "ID_PAGAMENTO_ORDEM"},
    {"ZEVRA_MAT.SQ_ITEM_COMPRA_CUSTO",             "ZEVRA_MAT.ITEM_COMPRA_CUSTO",              "ID_ITEM_COMPRA_CUSTO"},
    {"ZEVRA_MAT.SQ_APROVACAO_ORDEM_COMPRA",        "ZEVRA_MAT.APROVACAO_ORDEM_COMPRA",         "SEQUENCIAL_APROVACAO_ORDEM"},
    {"ZEVRA_MAT.SQ_ALCADA",                        "ZEVRA_MAT.ALCADA",                         "SEQUENCIAL_ALCADA"},
    {"ZEVRA_MAT.SQ_ALCADA_ESPECIAL",               "ZEVRA_MAT.ALCADA_ESPECIAL",                "SEQUENCIAL_ALCADA_ESPECIAL"},
    {"ZEVRA_MAT.SQ_NOTA_ENTRADA_DIVERGENCIA",      "ZEVRA_MAT.NOTA_ENTRADA_DIVERGENCIA",       "ID_NOTA_ENTRADA_DIVERGENCIA"},
    {"ZEVRA_MAT.SQ_NOTA_ENTRADA_OCORRENCIA",       "ZEVRA_MAT.NOTA_ENTRADA_OCORRENCIA",        "ID_NOTA_ENTRADA_OCORRENCIA"},
    {"ZEVRA_MAT.SQ_NOTA_ENTRADA_OCORR_ITEM",       "ZEVRA_MAT.NOTA_ENTRADA_OCORR_ITEM",        "ID_NOTA_ENTRADA_OCORR_ITEM"},
    {"ZEVRA_MAT.SQ_NOTA_ENTRADA_OCORR_LOG",        "ZEVRA_MAT.NOTA_ENTRADA_OCORR_LOG",         "ID_NOTA_ENTRADA_OCORR_LOG"},
    {"ZEVRA_GER.SQ_HISTORICO_WORKFLOW",            "ZEVRA_GER.HISTORICO_WORKFLOW",             "ID_HISTORICO_WORKFLOW"},
    {"ZEVRA_GER.SQ_WORKFLOW",                      "ZEVRA_GER.WORKFLOW",                       "ID_WORKFLOW"},
    {"ZEVRA_GER.SQ_WORKFLOW_ITEM",                 "ZEVRA_GER.WORKFLOW_ITEM",                  "ID_WORKFLOW_ITEM"},
    {"ZEVRA_GER.SQ_TABELA_RATEIO",                 "ZEVRA_GER.TABELA_RATEIO",                  "ID_TABELA_RATEIO"},
    {"ZEVRA_GER.SQ_TABELA_RATEIO_ITEM",            "ZEVRA_GER.TABELA_RATEIO_ITEM",             "ID_TABELA_RATEIO_ITEM"},
};
// clang-format on

TEST_F(DemoDataTest, ANewRowTakesAKeyNoDemoRowHolds) {
    auto owner = db::Session::openAsOwner(path_);
    for (const SequenceCase& c : kSequences) {
        // Drawing the number is what a new row would do, and it uses the number up. An entry that
        // names a sequence again therefore gets a higher value, which cannot turn a passing
        // comparison into a failing one. Other tests are unaffected, since each has its own
        // database.
        const std::int64_t next =
            owner->queryValue(std::string("SELECT ") + c.sequence + ".NEXTVAL FROM DUAL")
                .asInteger();
        // MAX over an empty table is NULL, which NVL turns into 0. A sequence that starts at 1
        // then passes with 1 > 0.
        const std::int64_t highest =
            owner->queryValue(std::string("SELECT NVL(MAX(") + c.key + "), 0) FROM " + c.table)
                .asInteger();
        // Strictly greater, because an equal number is already taken: with a highest key of 40,
        // the sequence must give 41 or more.
        EXPECT_GT(next, highest) << c.sequence;
    }
}

// The CNPJ and CPF check digits: each is 11 less the remainder by 11 of the weighted sum of
// the digits before it (0 when that is 10 or 11); CNPJ weights run 2 to 9 from the right and
// start again, CPF weights run from 2 up without restarting.
bool checkDigitsHold(const std::string& digits) {
    // The length alone tells the two documents apart: 14 digits for a CNPJ, 11 for a CPF. Other
    // lengths, the empty string included, are turned away here, which also keeps the unsigned
    // size() - 2 below from wrapping round.
    const bool cnpj = digits.size() == 14;
    if (!cnpj && digits.size() != 11)
        return false;
    // Visits the two check digits in order, at indexes 12 and 13 of a CNPJ or 9 and 10 of a CPF.
    // The sum for the second one includes the first, because it runs over the digits before end.
    for (std::size_t end = digits.size() - 2; end < digits.size(); ++end) {
        int sum = 0;
        for (std::size_t i = 0; i < end; ++i) {
            // Distance from the check digit, so the digit next to it has 1. Counting from this
            // side gives both passes the same weight formula, although the second has one digit
            // more.
            const int fromRight = static_cast<int>(end - i);
            // For a CNPJ, distances 1 to 8 give weights 2 to 9, and distance 9 gives 8 % 8 + 2 = 2
            // again. For a CPF the weight is the distance plus 1, reaching 10 in the first pass
            // and 11 in the second.
            const int weight = cnpj ? (fromRight - 1) % 8 + 2 : fromRight + 1;
            // Relies on the caller passing only the characters 0 to 9; punctuation is not skipped
            // here and would add a meaningless amount to the sum.
            sum += (digits[i] - '0') * weight;
        }
        const int rest = sum % 11;
        // A rest of 0 or 1 would give 11 or 10, which is not one digit, so 0 stands for both. For
        // 11222333000181 the first sum is 102, rest 3, digit 8; the second is 120, rest 10, digit
        // 1, as typed.
        if (digits[end] - '0' != (rest < 2 ? 0 : 11 - rest))
            return false;
    }
    return true;
}

// A plain TEST, since the function needs no database. In each pair only the last digit differs, so
// the false one passes the first round of the loop and fails in the second. The CPF pair exercises
// the weights that do not restart: its sums are 262 and 311, with rests 9 and 3, giving 2 and 8.
TEST(CheckDigitsTest, HoldForTheKnownDocumentsOnly) {
    EXPECT_TRUE(checkDigitsHold("11222333000181"));
    EXPECT_FALSE(checkDigitsHold("11222333000182"));
    EXPECT_TRUE(checkDigitsHold("34872651928"));
    EXPECT_FALSE(checkDigitsHold("34872651929"));
}

TEST_F(DemoDataTest, EveryDocumentIsTypedAsTheSystemWritesItAndItsDigitsHold) {
    // Each row holds the document as stored, the result of SO_NUMERO on it, and that result
    // formatted again. The five sources are joined with UNION ALL, which takes the column name D
    // from its first branch. Documents left NULL are dropped, as there is nothing to compare.
    auto rows = session_->query(
        "SELECT D, ZEVRA.SO_NUMERO(D), ZEVRA.FORMATA_CNPJ(ZEVRA.SO_NUMERO(D)) FROM ("
        "SELECT CNPJ D FROM ZEVRA_FIS.EMPRESA UNION ALL SELECT CNPJ_CPF FROM ZEVRA_VEN.ENTIDADE "
        "UNION ALL SELECT CGC FROM ZEVRA_MAT.FORNECEDOR UNION ALL SELECT CNPJ FROM "
        "ZEVRA_MAT.LOCAL_ENTREGA UNION ALL SELECT CPF_CNPJ FROM "
        "ZEVRA_FIN.DADOS_PAGAMENTO_FORNECEDOR) WHERE D IS NOT NULL");
    // With no rows the loop below would check nothing and still pass, so an empty result stops the
    // test.
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        // The stored text must come back unchanged from being reduced and formatted again; one
        // typed with other punctuation than FORMATA_CNPJ writes would differ.
        EXPECT_EQ(row[2].text(), row[0].text());
        // Checked apart from the format, since a well-punctuated document can still carry wrong
        // digits. The stored text is printed, because the bare digits are harder to find in the
        // demo data.
        EXPECT_TRUE(checkDigitsHold(row[1].text())) << row[0].text();
    }
}

}  // namespace
