// The checks before a request is posted: each refuses once, in order, with its message, and
// the derived values (unit, stock account, approval) reach the table.
#include <functional>
#include <string>
#include <vector>

#include "purchasing/requests/solicitacao_compra_checagens.h"
#include "rtl/exceptions.h"
#include "solicitacao_fixture.h"

namespace solicitacao_test {
namespace {

using ui::DialogKind;

// Starts from a new request that would pass, spoils one thing and posts it, expecting a dialog and
// a silent abort that leaves the row in insert. The refusals that need only data or a field change
// are table-driven. The tests after them cover what needs the check context changed through the
// completaContexto hook, then saves that succeed and are read back from the table. A refused row
// remains open, so a test must either cancel it or post it again.
struct CasoRecusa {
    const char* checagem;
    // Statements run before the request is filled in, for cases where stored data causes the
    // refusal.
    std::vector<const char*> dados;
    // Changes the new row just before it is posted; null when the statements alone cause the
    // refusal.
    std::function<void(data::TQuery&)> linha;
    DialogKind tipo;
    const char* mensagem;
};

class ChecagensTest : public SolicitacaoTest {};

// Each case passes the checks before its own and fails that one.
const std::vector<CasoRecusa> kCasos = {
    {"almoxarifado",
     {},
     [](data::TQuery& q) { q.FieldByName("CODIGO_ALMOXARIFADO").Clear(); },
     DialogKind::Error,
     "ATENÇÃO: O almoxarifado 0 não pertence a empresa 1, ou não pertence ao material 9001! "
     "Por favor, verifique! "},
    {"almoxarifado",
     {},
     [](data::TQuery& q) { q.FieldByName("CODIGO_ALMOXARIFADO").SetAsInteger(92); },
     DialogKind::Error,
     "Operação não permitida! Almoxarifado 92 desativado para o Material 9001! Verifique o "
     "cadastro de Materiais!"},
    {"material bloqueado",
     {"INSERT INTO ZEVRA_MAT.HISTORICO_BLOQUEIO_MATERIAL (ID_HISTORICO_BLOQUEIO_MATERIAL, "
      "CODIGO_MATERIAL, DATA, TIPO) VALUES (901, 9001, TRUNC(SYSDATE) - 2, 'L')",
      "INSERT INTO ZEVRA_MAT.HISTORICO_BLOQUEIO_MATERIAL (ID_HISTORICO_BLOQUEIO_MATERIAL, "
      "CODIGO_MATERIAL, DATA, TIPO) VALUES (902, 9001, TRUNC(SYSDATE) - 1, 'B')"},
     nullptr,
     DialogKind::Error,
     "Não é possível realizar esta operação com um material bloqueado !"},
    {"material do almoxarifado",
     {"UPDATE ZEVRA.CONFIG_ZEVRA SET UTILIZA_BAIXA_SOLICIT_COMPRA = 1",
      "UPDATE ZEVRA_MAT.GRUPO_USUARIO SET SOLICITA_COMPRA = 0 WHERE CODIGO_FAMILIA = 90"},
     nullptr,
     DialogKind::Information,
     "Material não pertence ao almoxarifado informado, verifique!"},
    {"unidade",
     {"DELETE FROM ZEVRA_MAT.CONVERSAO_UNIDADE WHERE CODIGO_MATERIAL = 9001"},
     nullptr,
     DialogKind::Error,
     "ATENÇÃO: Este material não possui uma unidade conversão default !"},
    {"liberado para compra",
     {"UPDATE ZEVRA_MAT.MATERIAL SET DATA_VISTO = NULL WHERE CODIGO_MATERIAL = 9001"},
     nullptr,
     DialogKind::Error,
     "ATENÇÃO: Este material não está liberado para compra.\nPor favor entre em contato com o "
     "Departamento de Compras."},
    {"liberado para compra",
     {"UPDATE ZEVRA_MAT.MATERIAL SET CODIGO_IDENTIFICACAO = 3 WHERE CODIGO_MATERIAL = 9001"},
     nullptr,
     DialogKind::Error,
     "ATENÇÃO: De acordo com a identificação deste material, ele não está liberado para "
     "compra ! "},
    {"grupo ativo",
     {"UPDATE ZEVRA_MAT.GRUPO SET ATIVO = 0 WHERE CODIGO_FAMILIA = 90 AND CODIGO_GRUPO = 1"},
     nullptr,
     DialogKind::Error,
     "Não será possível comprar este material, pois o grupo do mesmo está desativado! \n"
     "(FAMILIA = 90 - Família de teste; GRUPO = 1 - Grupo com regras)"},
    {"objeto permitido ao usuário",
     {},
     [](data::TQuery& q) {
         // The type is changed along with the cost object. A saved stock request gets its cost
         // object replaced, as a later test shows with 14 becoming 16, so this case uses another
         // type to have object 22 judged.
         q.FieldByName("TIPO").SetAsInteger(2);
         q.FieldByName("CODIGO_OBJETO_CUSTO_ORCAMENTO").SetAsInteger(22);
     },
     DialogKind::Error,
     "ATENÇÃO: O usuário corrente não tem permissão para utilizar o objeto custo informado !"},
    {"quantidade",
     {},
     [](data::TQuery& q) { q.FieldByName("QUANTIDADE").SetAsFloat(0); },
     DialogKind::Error,
     "A quantidade deve ser maior ZERO !"},
};

// The parameter interface is added separately because SolicitacaoTest is already a test fixture;
// TestWithParam would bring in a second Test base.
class RecusaTest : public SolicitacaoTest, public ::testing::WithParamInterface<CasoRecusa> {};

TEST_P(RecusaTest, TheCheckRefusesWithItsMessageAndTheRowStaysInInsert) {
    const CasoRecusa& caso = GetParam();
    for (const char* sql : caso.dados)
        Owner(sql);
    NovaSolicitacao();
    // Calling an empty std::function would throw, so cases without a row change are skipped here.
    if (caso.linha)
        caso.linha(Q());
    dialogs.Expect(caso.tipo, caso.mensagem);
    // The dialog has already told the user, so the post ends in an EAbort. The row must still be
    // in insert, with nothing typed lost.
    EXPECT_THROW(Q().Post(), rtl::EAbort) << caso.checagem;
    EXPECT_EQ(Q().State(), data::TDataSetState::dsInsert);
}

// No name generator is given, so the tests are numbered from 0 in list order; the check's name
// appears only in a failure of the expected exception.
INSTANTIATE_TEST_SUITE_P(EmOrdem, RecusaTest, ::testing::ValuesIn(kCasos));

TEST_F(ChecagensTest, UnderTheUnifiedChartTheAccountRulesRefuse) {
    Owner("UPDATE ZEVRA.CONFIG_ZEVRA SET PLANO_CONTAS_UNIFICADO = 1");
    // The flag is set on the context handed to the checks as well as in the configuration row
    // above.
    lista.completaContexto = [](purchasing::ContextoChecagem& c) { c.planoContasUnificado = true; };
    struct Caso {
        std::function<void(data::TQuery&)> linha;
        const char* mensagem;
    };
    const std::vector<Caso> casos = {
        // 3101 has a cost centre and two allowed cost objects; 14 is not one of them.
        {[](data::TQuery& q) {
             q.FieldByName("CODIGO_EMPENHO").SetAsInteger(3101);
             q.FieldByName("CODIGO_OBJETO_CUSTO_ORCAMENTO").SetAsInteger(14);
         },
         "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "},
        // Commitment 5 is not a financial one.
        {[](data::TQuery& q) {
             q.FieldByName("CODIGO_EMPENHO").SetAsInteger(5);
             q.FieldByName("CODIGO_OBJETO_CUSTO_ORCAMENTO").SetAsInteger(14);
         },
         "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo "
         "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! "},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.mensagem);
        NovaSolicitacao();
        Q().FieldByName("TIPO").SetAsInteger(2);
        caso.linha(Q());
        dialogs.Expect(DialogKind::Error, caso.mensagem);
        EXPECT_THROW(Q().Post(), rtl::EAbort);
        // The refused row is still in insert, so it is discarded before the next case starts a new
        // one.
        Q().Cancel();
    }
}

TEST_F(ChecagensTest, ASavedStockRequestTakesItsUnitGroupAccountAndWarehouseCostObject) {
    NovaSolicitacao();
    // Both values are there to be replaced: the save must turn account 2 into 3101 and cost object
    // 14 into 16. The text read back holds unit, account, cost object and budget cost object, in
    // that order.
    Q().FieldByName("CODIGO_EMPENHO").SetAsInteger(2);
    Q().FieldByName("CODIGO_OBJETO_CUSTO_ORCAMENTO").SetAsInteger(14);
    Grava();
    EXPECT_EQ(Valor("SELECT CODIGO_UNIDADE_MEDIDA || ' ' || CODIGO_EMPENHO || ' ' || "
                    "CODIGO_OBJETO_CUSTO || ' ' || CODIGO_OBJETO_CUSTO_ORCAMENTO FROM "
                    "ZEVRA_MAT.SOLICITACAO_COMPRA WHERE NUMERO_SOLICITACAO = 90001"),
              "KG 3101 16 16");
}

TEST_F(ChecagensTest, AStockRequestWhoseGroupHasNoStockAccountKeepsItsAccount) {
    NovaSolicitacao();
    // The counterpart of the test above: with material 9002 there is no account to derive, so the
    // typed 2 must come through unchanged.
    Q().FieldByName("CODIGO_MATERIAL").SetAsInteger(9002);
    Q().FieldByName("CODIGO_EMPENHO").SetAsInteger(2);
    Grava();
    EXPECT_EQ(Valor("SELECT TO_CHAR(CODIGO_EMPENHO) FROM ZEVRA_MAT.SOLICITACAO_COMPRA WHERE "
                    "NUMERO_SOLICITACAO = 90001"),
              "2");
}

TEST_F(ChecagensTest, TheFirstSaveDerivesTheApprovalFromTheIdentification) {
    // 9001's identification asks for a confirmation (CONFIRMA 1), 9002's does not.
    struct Caso {
        int material;
        const char* aprovacao;
    };
    for (const Caso caso : {Caso{9001, "P sem data"}, Caso{9002, "S hoje"}}) {
        SCOPED_TRACE(caso.material);
        // Each case saves under number 90001, so the row of the previous one has to go first.
        Owner("DELETE FROM ZEVRA_MAT.SOLICITACAO_COMPRA WHERE NUMERO_SOLICITACAO = 90001");
        NovaSolicitacao();
        Q().FieldByName("CODIGO_MATERIAL").SetAsInteger(caso.material);
        Grava();
        // The date is turned into a word inside the query, so the expected text does not depend on
        // the day of the run.
        EXPECT_EQ(Valor("SELECT APROVADO || ' ' || CASE WHEN DATA_APROVACAO IS NULL THEN 'sem "
                        "data' WHEN DATA_APROVACAO = TRUNC(SYSDATE) THEN 'hoje' ELSE 'outra' END "
                        "FROM ZEVRA_MAT.SOLICITACAO_COMPRA WHERE NUMERO_SOLICITACAO = 90001"),
                  caso.aprovacao);
    }
}

TEST_F(ChecagensTest, AnApprovalMadeElsewhereWhileTheRequestIsOpenSurvivesTheSave) {
    NovaSolicitacao();
    Grava();
    lista.AbreSolicitacao(2026, 90001);
    Q().Edit();
    // Shows that the open row still holds the old "P" when the table is changed behind it. The
    // save must write the new quantity without writing that "P" over the "S".
    EXPECT_EQ(Q().FieldByName("APROVADO").AsString(), "P");
    Owner(
        "UPDATE ZEVRA_MAT.SOLICITACAO_COMPRA SET APROVADO = 'S' WHERE NUMERO_SOLICITACAO = "
        "90001");
    Q().FieldByName("QUANTIDADE").SetAsFloat(12);
    Grava();
    EXPECT_EQ(Valor("SELECT APROVADO || ' ' || QUANTIDADE FROM ZEVRA_MAT.SOLICITACAO_COMPRA "
                    "WHERE NUMERO_SOLICITACAO = 90001"),
              "S 12");
}

TEST_F(ChecagensTest, PendingFiguresAskBeforeANewRequestOnly) {
    // The hook supplies the pending figure as formatted text, so no pending requests or orders
    // have to be stored.
    lista.completaContexto = [](purchasing::ContextoChecagem& c) {
        c.solicitacoesPendentes = "1.200,00";
    };
    NovaSolicitacao();
    dialogs.Expect(DialogKind::Confirmation,
                   "Já existem Solicitações de Compra/Ordens de Compra pendentes deste material. "
                   "Realmente deseja continuar? ",
                   ui::mrNo);
    // Answering No aborts the post but keeps the row in insert, so the save below posts the same
    // row again, this time with Yes.
    EXPECT_THROW(Q().Post(), rtl::EAbort);
    dialogs.Expect(DialogKind::Confirmation,
                   "Já existem Solicitações de Compra/Ordens de Compra pendentes deste material. "
                   "Realmente deseja continuar? ",
                   ui::mrYes);
    Grava();
    // Reopening gives a stored row to edit. No dialog is queued for its save, although the hook
    // still reports 1.200,00 as pending.
    lista.AbreSolicitacao(2026, 90001);
    Q().Edit();
    Q().FieldByName("QUANTIDADE").SetAsFloat(11);
    Grava();  // an edit asks nothing
    EXPECT_EQ(dialogs.Pending(), 0u);
}

TEST(FiguraZerada, ZeroInEitherDecimalSeparatorReadsAsNothingPending) {
    EXPECT_TRUE(purchasing::FiguraZerada("0,00"));
    EXPECT_TRUE(purchasing::FiguraZerada("0.00"));
    EXPECT_FALSE(purchasing::FiguraZerada("0,01"));
    // An empty text is not read as zero; the function answers true for a written zero such as
    // "0,00".
    EXPECT_FALSE(purchasing::FiguraZerada(""));
}

}  // namespace
}  // namespace solicitacao_test
