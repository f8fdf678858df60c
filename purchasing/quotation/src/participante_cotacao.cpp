// The statements of joining and leaving a quotation.
#include "purchasing/quotation/participante_cotacao.h"

#include "purchasing/common/consulta.h"
#include "shell/transacao.h"
#include "shell/zevra_lookups.h"

namespace purchasing {
namespace {

// Latest valid proposal of the supplier (its terms, or the defaults), then the earliest contract
// in force for the material, whose terms win; the row is inserted only when the supplier is not
// a participant yet, and only then the proposal's payment forms are copied.
constexpr const char* kInsereFornecedor = R"(
DECLARE
  V_PROPOSTA      NUMBER := 0;
  V_MOEDA         NUMBER := 1;
  V_DESCONTO      NUMBER := 0;
  V_TIPO_DESCONTO VARCHAR2(1) := 'P';
  V_TIPO_FRETE    VARCHAR2(1) := 'C';
  V_VALOR_FRETE   NUMBER := 0;
  V_PRAZO         NUMBER := 0;
  V_LOCAL         NUMBER;
  V_CONDICAO      NUMBER;
  V_VALIDADE      DATE;
BEGIN
  FOR P IN (SELECT ID_COTACAO_COMPRA_FORNECEDOR, CODIGO_MOEDA, DESCONTO, TIPO_DESCONTO,
                   TIPO_FRETE, VALOR_FRETE, PRAZO_ENTREGA, SEQUENCIAL_LOCAL_ENTREGA,
                   ID_CONDICAO_PAGAMENTO_COMPRA, DATA_VALIDADE
              FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR
             WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
               AND DATA_VALIDADE >= TRUNC(SYSDATE)
             ORDER BY DATA_VALIDADE DESC, ID_COTACAO_COMPRA_FORNECEDOR DESC)
  LOOP
    V_PROPOSTA := P.ID_COTACAO_COMPRA_FORNECEDOR;
    V_MOEDA := P.CODIGO_MOEDA;
    V_DESCONTO := P.DESCONTO;
    V_TIPO_DESCONTO := P.TIPO_DESCONTO;
    V_TIPO_FRETE := P.TIPO_FRETE;
    V_VALOR_FRETE := P.VALOR_FRETE;
    V_PRAZO := P.PRAZO_ENTREGA;
    V_LOCAL := P.SEQUENCIAL_LOCAL_ENTREGA;
    V_CONDICAO := P.ID_CONDICAO_PAGAMENTO_COMPRA;
    V_VALIDADE := P.DATA_VALIDADE;
    EXIT;
  END LOOP;
  FOR C IN (SELECT C.TIPO_FRETE, C.PRAZO_ENTREGA, C.ID_CONDICAO_PAGAMENTO_COMPRA,
                   C.SEQUENCIAL_LOCAL_ENTREGA, C.DATA_VALIDADE
              FROM ZEVRA_MAT.CONTRATO_FORNECEDOR C
              JOIN ZEVRA_MAT.CONTRATO_FORNECEDOR_ITEM CI
                ON CI.ID_CONTRATO_FORNECEDOR = C.ID_CONTRATO_FORNECEDOR
             WHERE C.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
               AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA
               AND CI.CODIGO_MATERIAL = :CODIGO_MATERIAL
               AND C.SITUACAO = 'A' AND C.DATA_BAIXA IS NULL
               AND C.DATA_VALIDADE >= TRUNC(SYSDATE)
             ORDER BY C.DATA_VALIDADE, CI.ID_CONTRATO_FORNECEDOR_ITEM)
  LOOP
    V_TIPO_FRETE := C.TIPO_FRETE;
    V_PRAZO := C.PRAZO_ENTREGA;
    V_CONDICAO := C.ID_CONDICAO_PAGAMENTO_COMPRA;
    V_LOCAL := C.SEQUENCIAL_LOCAL_ENTREGA;
    V_VALIDADE := C.DATA_VALIDADE;
    EXIT;
  END LOOP;
  MERGE INTO ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR D
  USING (SELECT :ID_COTACAO_COMPRA ID_COTACAO_COMPRA, :CODIGO_FORNECEDOR CODIGO_FORNECEDOR
           FROM DUAL) S
     ON (D.ID_COTACAO_COMPRA = S.ID_COTACAO_COMPRA AND D.CODIGO_FORNECEDOR = S.CODIGO_FORNECEDOR)
   WHEN NOT MATCHED THEN
    INSERT (ID_COTACAO_COMPRA_FORNECEDOR, ID_COTACAO_COMPRA, CODIGO_FORNECEDOR, CODIGO_MOEDA,
            ORDEM, DESCONTO, TIPO_DESCONTO, TIPO_FRETE, VALOR_FRETE, PRAZO_ENTREGA,
            SEQUENCIAL_LOCAL_ENTREGA, ID_CONDICAO_PAGAMENTO_COMPRA, DATA_VALIDADE)
    VALUES (:ID_COTACAO_COMPRA_FORNECEDOR, S.ID_COTACAO_COMPRA, S.CODIGO_FORNECEDOR, V_MOEDA,
            :ORDEM, V_DESCONTO, V_TIPO_DESCONTO, V_TIPO_FRETE, V_VALOR_FRETE, V_PRAZO,
            V_LOCAL, V_CONDICAO, V_VALIDADE);
  IF SQL%ROWCOUNT > 0 THEN
    INSERT INTO ZEVRA_MAT.COTACAO_COMPRA_FORMA_PAGAR (ID_COTACAO_COMPRA_FORMA_PAGAR,
           ID_COTACAO_COMPRA_FORNECEDOR, ID_CONDICAO_PAGAMENTO_COMPRA)
    SELECT ZEVRA_MAT.SQ_COTACAO_COMPRA_FORMA_PAGAR.NEXTVAL, :ID_COTACAO_COMPRA_FORNECEDOR,
           ID_CONDICAO_PAGAMENTO_COMPRA
      FROM ZEVRA_MAT.COTACAO_COMPRA_FORMA_PAGAR
     WHERE ID_COTACAO_COMPRA_FORNECEDOR = V_PROPOSTA;
  END IF;
END;)";

// A count returns one row even when nothing matches, so the field can be read without testing for
// an empty result.
bool Existe(double idParticipante) {
    return Consulta(
               "SELECT COUNT(*) N FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR "
               "WHERE ID_COTACAO_COMPRA_FORNECEDOR = :ID",
               {{"ID", idParticipante}})
               ->FieldByName("N")
               .AsInteger() > 0;
}

}  // namespace

// Returns the new participant's id and order, or nothing when the supplier already takes part. The
// order is computed, the id drawn, the row inserted if absent and the quotation generated for it,
// all within one transaction.
std::optional<ParticipanteInserido> InsereParticipante(const ProcessoCotacao& processo,
                                                       double fornecedor, double material) {
    // Declared outside the transaction and filled by its last step, so the early return leaves it
    // empty and the caller can tell that no one joined.
    std::optional<ParticipanteInserido> inserido;
    shell::NaTransacao([&] {
        ParticipanteInserido novo;
        // One past the highest order in this quotation: after 1, 2 and 5 comes 6, and a gap is not
        // filled. With no participant yet, NVL turns the null maximum into 0 and the first one
        // gets 1.
        novo.ordem = Consulta(
                         "SELECT NVL(MAX(ORDEM), 0) + 1 ORDEM "
                         "FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR WHERE ID_COTACAO_COMPRA = :ID",
                         {{"ID", processo.idCotacao}})
                         ->FieldByName("ORDEM")
                         .AsInteger();
        // Drawn before the insertion because the block writes it both in the participant's row and
        // in the copied payment forms. If the supplier is already there the number goes unused,
        // which leaves a gap in the sequence.
        novo.id = shell::ProximoSequencial("zevra_mat.sq_cotacao_compra_fornecedor");
        // The material only serves to find the contract and is not stored in the row. With a
        // proposal of 30 days' delivery and a contract of 10, the row gets 10, while currency,
        // discount and freight value stay the proposal's, since the contract query does not supply
        // them. The block returns nothing about whether it inserted, which is why the new id is
        // looked up afterwards.
        Executa(kInsereFornecedor, {{"CODIGO_FORNECEDOR", fornecedor},
                                    {"CODIGO_EMPRESA", processo.empresa},
                                    {"CODIGO_MATERIAL", material},
                                    {"ID_COTACAO_COMPRA_FORNECEDOR", novo.id},
                                    {"ID_COTACAO_COMPRA", processo.idCotacao},
                                    {"ORDEM", novo.ordem}});
        // A supplier that already participates keeps its one row and gets no second one.
        if (!Existe(novo.id))
            return;
        // Needs the participant's row to exist, so it follows the check, and it runs for the new
        // id only. A supplier already present does not reach it, so its quotation is not generated
        // again.
        GeraCotacao(processo, "F", novo.id);
        inserido = novo;
    });
    return inserido;
}

// Finds a participant by its place in the quotation. Only the first row is read, which relies on
// an order not being shared within one quotation.
std::optional<Participante> ParticipanteNaOrdem(double idCotacaoCompra, int ordem) {
    // The name returned is the trade name, or the company name when that is null, although the
    // column is called RAZAO_SOCIAL_FORNECEDOR. The inner join leaves out a participant whose
    // supplier has no register.
    auto q = Consulta(
        "SELECT CF.ID_COTACAO_COMPRA_FORNECEDOR, CF.CODIGO_FORNECEDOR,\n"
        "       NVL(F.NOME_FANTASIA, F.RAZAO_SOCIAL) RAZAO_SOCIAL_FORNECEDOR\n"
        "  FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF\n"
        "  JOIN ZEVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = CF.CODIGO_FORNECEDOR\n"
        " WHERE CF.ID_COTACAO_COMPRA = :ID AND CF.ORDEM = :ORDEM",
        {{"ID", idCotacaoCompra}, {"ORDEM", ordem}});
    // An order without a participant, such as 4 in a quotation of three, is a normal answer and
    // not an error.
    if (q->IsEmpty())
        return std::nullopt;
    return Participante{q->FieldByName("ID_COTACAO_COMPRA_FORNECEDOR").AsFloat(),
                        q->FieldByName("CODIGO_FORNECEDOR").AsFloat(),
                        q->FieldByName("RAZAO_SOCIAL_FORNECEDOR").AsString()};
}

// One winning material is enough. A participant with no materials counts 0 and is not a winner.
// ExcluiParticipanteCotacao does not ask this, so a caller that must keep winners has to ask
// first.
bool ParticipanteVencedor(double idParticipante) {
    return Consulta(
               "SELECT COUNT(*) N FROM ZEVRA_MAT.COTACAO_COMPRA_MATERIAL "
               "WHERE ID_COTACAO_COMPRA_FORNECEDOR = :ID AND VENCEDOR = 1",
               {{"ID", idParticipante}})
               ->FieldByName("N")
               .AsInteger() > 0;
}

void ExcluiParticipanteCotacao(double idCotacaoCompra, double idParticipante) {
    // The deletions and the reordering share one transaction, so that a participant is not left
    // half removed or the order unsettled between separate commits.
    shell::NaTransacao([&] {
        // The participant's own row goes last: its materials and payment forms carry its id and
        // would otherwise point to a row that is gone, which a foreign key would refuse. The table
        // names are fixed text, since a name cannot be bound as a parameter; the id is bound.
        for (const char* tabela :
             {"ZEVRA_MAT.COTACAO_COMPRA_MATERIAL", "ZEVRA_MAT.COTACAO_COMPRA_FORMA_PAGAR",
              "ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR"})
            Executa(
                std::string("DELETE FROM ") + tabela + " WHERE ID_COTACAO_COMPRA_FORNECEDOR = :ID",
                {{"ID", idParticipante}});
        // Runs after the deletions, so that only the remaining participants are in the table when
        // their order is rearranged. It takes the quotation's id, not the participant's.
        Executa(
            "BEGIN ZEVRA_MAT.PKG_COTACAO_COMPRA_FORNECEDOR.REORGANIZA_ORDEM(:ID_COTACAO_COMPRA); "
            "END;",
            {{"ID_COTACAO_COMPRA", idCotacaoCompra}});
    });
}

}  // namespace purchasing
