// Joining and leaving a quotation on the demo database, headless: the terms a new participant
// takes (defaults, its latest valid proposal with its payment forms, a contract in force for
// the material), a supplier that already participates, and a removal that renumbers the others
// and leaves no rows behind, or on failure changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "processos_fixture.h"
#include "purchasing/quotation/participante_cotacao.h"
#include "support/module_test.h"

namespace {

using purchasing::ProcessoCotacao;

// Processo finds the quotation by this exact description, so the text has to match the demo data,
// accents included.
constexpr const char* kReposicao = "Reposição geral do almoxarifado";

// The helpers query through Session(), while the functions under test take no session argument.
// The tests therefore rely on both sides seeing the same rows: terms that PropostaDoOleo writes
// here must be visible to InsereParticipante.
class ParticipanteCotacaoTest : public support::ModuleTest {
  protected:
    // Binds are positional: the first element fills :1, the second :2.
    db::Value Valor(const std::string& sql, const std::vector<db::Value>& binds = {}) {
        return Session().queryValue(sql, binds);
    }
    // Ids and counts travel as doubles. They are whole numbers, so the exact EXPECT_EQ comparisons
    // hold.
    double Numero(const std::string& sql, const std::vector<db::Value>& binds = {}) {
        return Valor(sql, binds).asReal();
    }

    // Goes from description to quotation id, then to the ProcessoCotacao that carries idCotacao,
    // ano and numero for the other helpers.
    ProcessoCotacao Processo(const std::string& descricao) {
        return purchasing::ProcessoDaCotacao(
            purchasing_test::IdCotacaoDoProcesso(Session(), descricao));
    }

    // The participant's terms as one text: currency, discount and its kind, freight kind and
    // value, delivery days, place, payment condition, days of validity from today.
    std::string Termos(double id) {
        // Oracle concatenates NULL as an empty string, so an unset term leaves an empty slot and
        // the separators keep their places. "1|0|P|C|0|0|||" reads as no place, no payment
        // condition and no validity date.
        return Valor(
                   "SELECT CODIGO_MOEDA || '|' || DESCONTO || '|' || TIPO_DESCONTO || '|' || "
                   "TIPO_FRETE || '|' || VALOR_FRETE || '|' || PRAZO_ENTREGA || '|' || "
                   "SEQUENCIAL_LOCAL_ENTREGA || '|' || ID_CONDICAO_PAGAMENTO_COMPRA || '|' || "
                   "(DATA_VALIDADE - TRUNC(SYSDATE)) FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR "
                   "WHERE ID_COTACAO_COMPRA_FORNECEDOR = :1",
                   {id})
            .text();
    }
    // Looking the id up by description keeps generated ids out of the expected values.
    double Condicao(const std::string& descricao) {
        return Numero(
            "SELECT ID_CONDICAO_PAGAMENTO_COMPRA FROM ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA "
            "WHERE DESCRICAO = :1",
            {descricao});
    }
    // A table name cannot be a bind variable, so it is concatenated; pass only literals naming a
    // table that has the participant id column. On COTACAO_COMPRA_FORNECEDOR itself the count
    // tells whether the participant exists.
    double Linhas(const char* tabela, double participante) {
        return Numero(std::string("SELECT COUNT(*) FROM ") + tabela +
                          " WHERE ID_COTACAO_COMPRA_FORNECEDOR = :1",
                      {participante});
    }
    double Participantes(const ProcessoCotacao& p) {
        return Numero(
            "SELECT COUNT(*) FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR WHERE ID_COTACAO_COMPRA = :1",
            {p.idCotacao});
    }
    // DISTINCT makes a material requested several times count once, matching the single item row a
    // participant gets for it.
    double Materiais(const ProcessoCotacao& p) {
        return Numero(
            "SELECT COUNT(DISTINCT CODIGO_MATERIAL) FROM ZEVRA_MAT.SOLICITACAO_COMPRA "
            "WHERE ANO_PROCESSO = :1 AND NUMERO_PROCESSO = :2",
            {p.ano, p.numero});
    }

    // The oil plant's proposal in the palm-fat process, made its latest valid one, in dollars,
    // with two accepted payment forms.
    double PropostaDoOleo() {
        // The tests need this to find a single participant: supplier 1009 in that one process.
        const double proposta = Numero(
            "SELECT CF.ID_COTACAO_COMPRA_FORNECEDOR FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF "
            "JOIN ZEVRA_MAT.COTACAO_COMPRA C ON C.ID_COTACAO_COMPRA = CF.ID_COTACAO_COMPRA "
            "JOIN ZEVRA_MAT.PROCESSO_COMPRA P ON P.ANO_PROCESSO = C.ANO_PROCESSO "
            "AND P.NUMERO_PROCESSO = C.NUMERO_PROCESSO "
            "WHERE CF.CODIGO_FORNECEDOR = 1009 "
            "AND P.DESCRICAO = 'Gordura de palma e óleo de soja para a filial'");
        // Each value differs from what a participant without proposal or contract gets (2 against
        // 1 for the currency, 'V' against 'P', 40 days against no date), so a term that was not
        // copied shows up in Termos.
        Session().execute(
            "UPDATE ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR SET CODIGO_MOEDA = 2, DESCONTO = 3, "
            "TIPO_DESCONTO = 'V', TIPO_FRETE = 'F', VALOR_FRETE = 150, PRAZO_ENTREGA = 9, "
            "SEQUENCIAL_LOCAL_ENTREGA = 1, ID_CONDICAO_PAGAMENTO_COMPRA = :1, "
            "DATA_VALIDADE = TRUNC(SYSDATE) + 40 WHERE ID_COTACAO_COMPRA_FORNECEDOR = :2",
            {Condicao("30/60 dias"), proposta});
        // Clearing the existing forms first makes the total exactly two, whatever the demo data
        // held.
        Session().execute(
            "DELETE FROM ZEVRA_MAT.COTACAO_COMPRA_FORMA_PAGAR WHERE ID_COTACAO_COMPRA_FORNECEDOR = "
            ":1",
            {proposta});
        for (const char* forma : {"30/60 dias", "À vista"})
            Session().execute(
                "INSERT INTO ZEVRA_MAT.COTACAO_COMPRA_FORMA_PAGAR (ID_COTACAO_COMPRA_FORMA_PAGAR, "
                "ID_COTACAO_COMPRA_FORNECEDOR, ID_CONDICAO_PAGAMENTO_COMPRA) "
                "VALUES (ZEVRA_MAT.SQ_COTACAO_COMPRA_FORMA_PAGAR.NEXTVAL, :1, :2)",
                {proposta, Condicao(forma)});
        // The caller needs the id to check that the source still has its two forms after the copy,
        // that is, that they were not moved.
        return proposta;
    }
};

TEST_F(ParticipanteCotacaoTest, ANewParticipantTakesItsProposalOrContractOrTheDefaults) {
    const ProcessoCotacao reposicao = Processo(kReposicao);
    const double proposta = PropostaDoOleo();
    // The cast to int matters: std::to_string on a double would give "5.000000" where Oracle
    // writes 5. Read in the order of Termos, this is freight kind F at value 0, 7 days for
    // delivery, place 1 and 305 days of validity.
    const std::string contrato =
        "1|0|P|F|0|7|1|" + std::to_string(static_cast<int>(Condicao("30 dias"))) + "|305";
    struct Caso {
        const char* quem;
        double fornecedor;
        double material;
        std::string termos;
        double formas;
    };
    // The cases run in order on the same quotation, and each participant stays in place for the
    // next.
    const std::vector<Caso> casos = {
        {"no proposal, no contract", 1003, 101, "1|0|P|C|0|0|||", 0},
        {"the latest valid proposal", 1009, 101,
         "2|3|V|F|150|9|1|" + std::to_string(static_cast<int>(Condicao("30/60 dias"))) + "|40", 2},
        {"a contract for the material beats the proposal", 1004, 111, contrato, 0},
    };
    // Starts from the current head count because a newcomer goes last: with n participants, the
    // three cases expect positions n+1, n+2 and n+3.
    int ordem = static_cast<int>(Participantes(reposicao));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.quem);
        const auto novo = purchasing::InsereParticipante(reposicao, c.fornecedor, c.material);
        ASSERT_TRUE(novo.has_value());
        EXPECT_EQ(novo->ordem, ++ordem);
        EXPECT_EQ(Termos(novo->id), c.termos);
        EXPECT_EQ(Linhas("ZEVRA_MAT.COTACAO_COMPRA_FORMA_PAGAR", novo->id), c.formas);
        EXPECT_EQ(Linhas("ZEVRA_MAT.COTACAO_COMPRA_MATERIAL", novo->id), Materiais(reposicao))
            << "one item row per material";
    }
    EXPECT_EQ(Linhas("ZEVRA_MAT.COTACAO_COMPRA_FORMA_PAGAR", proposta), 2)
        << "the proposal keeps its own forms";
    // The sugar under contract is quoted at the contract's price, naming the contract item.
    EXPECT_NEAR(
        Numero("SELECT CM.VALOR_UNITARIO / ZEVRA_MAT.F_FATOR_CONVERSAO_COMPRA("
               "CM.CODIGO_MATERIAL, CM.CODIGO_UNIDADE_MEDIDA) "
               "FROM ZEVRA_MAT.COTACAO_COMPRA_MATERIAL CM "
               "JOIN ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF "
               "ON CF.ID_COTACAO_COMPRA_FORNECEDOR = CM.ID_COTACAO_COMPRA_FORNECEDOR "
               "WHERE CF.ID_COTACAO_COMPRA = :1 AND CF.CODIGO_FORNECEDOR = 1004 "
               "AND CM.CODIGO_MATERIAL = 111 AND CM.ID_CONTRATO_FORNECEDOR_ITEM IS NOT NULL",
               {reposicao.idCotacao}),
        3.18, 1e-6);
}

TEST_F(ParticipanteCotacaoTest, ASupplierThatParticipatesAlreadyAddsNothing) {
    const ProcessoCotacao reposicao = Processo(kReposicao);
    const double antes = Participantes(reposicao);
    // A refused insertion returns no id to count by, so the whole tables are counted; a stray row
    // under any participant would change the totals.
    const double itens = Numero("SELECT COUNT(*) FROM ZEVRA_MAT.COTACAO_COMPRA_MATERIAL");
    const double formas = Numero("SELECT COUNT(*) FROM ZEVRA_MAT.COTACAO_COMPRA_FORMA_PAGAR");
    EXPECT_FALSE(purchasing::InsereParticipante(reposicao, 1001, 101).has_value());
    EXPECT_EQ(Participantes(reposicao), antes);
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ZEVRA_MAT.COTACAO_COMPRA_MATERIAL"), itens);
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ZEVRA_MAT.COTACAO_COMPRA_FORMA_PAGAR"), formas);
}

// The maintenance stop: the parts dealer, the importer and the mechanic in positions 1-3.
TEST_F(ParticipanteCotacaoTest, RemovingTheSecondOfThreeRenumbersAndLeavesNoRows) {
    const ProcessoCotacao parada = Processo("Peças para a parada de manutenção de janeiro");
    const auto segundo = purchasing::ParticipanteNaOrdem(parada.idCotacao, 2);
    ASSERT_TRUE(segundo.has_value());
    EXPECT_EQ(segundo->fornecedor, 1007);
    // Without a payment form of its own, the later check for zero rows in this table would pass
    // even if the removal skipped it.
    Session().execute(
        "INSERT INTO ZEVRA_MAT.COTACAO_COMPRA_FORMA_PAGAR (ID_COTACAO_COMPRA_FORMA_PAGAR, "
        "ID_COTACAO_COMPRA_FORNECEDOR, ID_CONDICAO_PAGAMENTO_COMPRA) "
        "VALUES (ZEVRA_MAT.SQ_COTACAO_COMPRA_FORMA_PAGAR.NEXTVAL, :1, :2)",
        {segundo->id, Condicao("À vista")});
    ASSERT_GT(Linhas("ZEVRA_MAT.COTACAO_COMPRA_MATERIAL", segundo->id), 0);

    purchasing::ExcluiParticipanteCotacao(parada.idCotacao, segundo->id);

    // One string checks who is left and at which position: 1008 moves from 3 to 2, leaving no gap.
    EXPECT_EQ(Valor("SELECT LISTAGG(CODIGO_FORNECEDOR || '@' || ORDEM, ',') WITHIN GROUP "
                    "(ORDER BY ORDEM) FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR "
                    "WHERE ID_COTACAO_COMPRA = :1",
                    {parada.idCotacao})
                  .text(),
              "1005@1,1008@2");
    for (const char* tabela :
         {"ZEVRA_MAT.COTACAO_COMPRA_MATERIAL", "ZEVRA_MAT.COTACAO_COMPRA_FORMA_PAGAR",
          "ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR"})
        EXPECT_EQ(Linhas(tabela, segundo->id), 0) << tabela;
}

TEST_F(ParticipanteCotacaoTest, AFailedRemovalOrAnOuterRollbackLeavesEverythingAsItWas) {
    const ProcessoCotacao parada = Processo("Peças para a parada de manutenção de janeiro");
    const auto primeiro = purchasing::ParticipanteNaOrdem(parada.idCotacao, 1);
    ASSERT_TRUE(primeiro.has_value());
    const double itens = Linhas("ZEVRA_MAT.COTACAO_COMPRA_MATERIAL", primeiro->id);
    // The renumbering fails after the deletes: a quotation that does not exist.
    EXPECT_ANY_THROW(purchasing::ExcluiParticipanteCotacao(-1, primeiro->id));
    // The participant id is real, so the deletes do find rows; finding them again shows that the
    // failure undid them.
    EXPECT_EQ(Linhas("ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR", primeiro->id), 1);
    EXPECT_EQ(Linhas("ZEVRA_MAT.COTACAO_COMPRA_MATERIAL", primeiro->id), itens);
    // The failed removal must also close its transaction, since the next step starts one on the
    // same database object.
    EXPECT_FALSE(Database1().InTransaction());

    // Inside a transaction of the caller's the insertion commits nothing of its own.
    Database1().StartTransaction();
    // Supplier 1009 is not among the three participants, so the insertion goes through and would
    // take position 4.
    ASSERT_TRUE(purchasing::InsereParticipante(parada, 1009, 301).has_value());
    EXPECT_TRUE(Database1().InTransaction());
    Database1().Rollback();
    EXPECT_EQ(Participantes(parada), 3);
    EXPECT_FALSE(purchasing::ParticipanteNaOrdem(parada.idCotacao, 4).has_value());
}

}  // namespace
