// The statements of releasing a material's requests from a quotation's process.
#include "purchasing/quotation/solicitacao_cotacao_remocao.h"

#include "purchasing/common/consulta.h"
#include "rtl/exceptions.h"
#include "shell/transacao.h"

namespace purchasing {
namespace {

// Releases the process's requests that the condition (on :CHAVE) names.
void Libera(const ProcessoCotacao& processo, const char* condicao, double chave) {
    // Both process columns go to NULL in one statement, and the process's own keys stay in the
    // WHERE, so a request held by another process is left alone even if CHAVE matches it. The
    // condition is joined into the text as it stands, so it takes fixed SQL only; the value
    // belongs in :CHAVE.
    Executa(std::string("UPDATE ZEVRA_MAT.SOLICITACAO_COMPRA SET ANO_PROCESSO = NULL, "
                        "NUMERO_PROCESSO = NULL\n WHERE ANO_PROCESSO = :ANO AND NUMERO_PROCESSO = "
                        ":NUMERO AND ") +
                condicao,
            {{"ANO", processo.ano}, {"NUMERO", processo.numero}, {"CHAVE", chave}});
}

// A batch's requests in the process, whatever their material.
constexpr const char* kDoLote = "ID_SOLICITACAO_LOTE = :CHAVE";

}  // namespace

// Gives 0 when none of the material's requests in this process has a batch. MAX without a GROUP BY
// yields one row even when nothing matches, and NVL turns its NULL into 0, so the field is read
// without an IsEmpty check.
double LoteDoMaterial(const ProcessoCotacao& processo, double material) {
    auto q = Consulta(
        "SELECT NVL(MAX(ID_SOLICITACAO_LOTE), 0) LOTE FROM ZEVRA_MAT.SOLICITACAO_COMPRA\n"
        " WHERE ANO_PROCESSO = :ANO AND NUMERO_PROCESSO = :NUMERO\n"
        "   AND CODIGO_MATERIAL = :MATERIAL AND ID_SOLICITACAO_LOTE IS NOT NULL",
        {{"ANO", processo.ano}, {"NUMERO", processo.numero}, {"MATERIAL", material}});
    return q->FieldByName("LOTE").AsFloat();
}

std::string PerguntaRemocao(const ProcessoCotacao& processo, double material) {
    // The question has to match what RemoveMaterial does: both decide on LoteDoMaterial, so a
    // batch found here is a batch released there.
    if (LoteDoMaterial(processo, material) == 0)
        return "Deseja excluir a solicitação?";
    return "Itens de Solicitações originados de Lote são agrupados e não poderão ser excluídos "
           "individualmente. Ao confirmar, todos os itens relacionadas ao Lote serão excluídos! "
           "Deseja continuar?";
}

// GROUP BY puts the requests without a batch into a single NULL group, so two requests of batch 7,
// one of batch 9 and three without a batch give 3.
int GruposDoMaterial(const ProcessoCotacao& processo, double material) {
    auto q = Consulta(
        "SELECT COUNT(*) GRUPOS FROM (SELECT ID_SOLICITACAO_LOTE, COUNT(*) CONTADOR\n"
        "  FROM ZEVRA_MAT.SOLICITACAO_COMPRA\n"
        " WHERE ANO_PROCESSO = :ANO AND NUMERO_PROCESSO = :NUMERO AND CODIGO_MATERIAL = :MATERIAL\n"
        " GROUP BY ID_SOLICITACAO_LOTE)",
        {{"ANO", processo.ano}, {"NUMERO", processo.numero}, {"MATERIAL", material}});
    return q->FieldByName("GRUPOS").AsInteger();
}

// The batch test comes first in the CASE, so a batch request shows as Lote whatever its ORIGEM.
// The LEFT JOIN keeps requests whose employee is not found. The '0000' mask leaves a blank for the
// sign, so year 2026 and number 15 read as a blank followed by 2026/15.
std::string SqlSolicitacoesDoMaterial(const ProcessoCotacao& processo, double material) {
    // Numbers only: the process and material are the caller's keys, written as digits.
    return "SELECT CASE WHEN S.ID_SOLICITACAO_LOTE IS NOT NULL THEN 'Lote'\n"
           "            WHEN S.ORIGEM = 'P' THEN 'Padrão' WHEN S.ORIGEM IS NOT NULL THEN "
           "'Console'\n"
           "            ELSE 'Padrão' END \"Origem\",\n"
           "       S.ID_SOLICITACAO_LOTE \"Chave\",\n"
           "       SUBSTR(TO_CHAR(S.ANO_SOLICITACAO, '0000') || '/' || S.NUMERO_SOLICITACAO, 1, "
           "20) "
           "\"Número\",\n"
           "       S.DATA \"Data\", S.QUANTIDADE \"Quantidade\", S.CODIGO_FUNCIONARIO \"Código\",\n"
           "       F.NOME \"Solicitante\", S.ID_SOLICITACAO_COMPRA \"Id\"\n"
           "  FROM ZEVRA_MAT.SOLICITACAO_COMPRA S\n"
           "  LEFT JOIN ZEVRA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = S.CODIGO_FUNCIONARIO\n"
           " WHERE S.ANO_PROCESSO = " +
           Codigo(processo.ano) + " AND S.NUMERO_PROCESSO = " + Codigo(processo.numero) +
           "\n   AND S.CODIGO_MATERIAL = " + Codigo(material) +
           "\n ORDER BY S.ANO_SOLICITACAO, S.NUMERO_SOLICITACAO";
}

void LiberaSolicitacaoEscolhida(const ProcessoCotacao& processo, double idSolicitacaoCompra) {
    auto escolhida = Consulta(
        "SELECT NVL(ID_SOLICITACAO_LOTE, 0) LOTE FROM ZEVRA_MAT.SOLICITACAO_COMPRA\n"
        " WHERE ID_SOLICITACAO_COMPRA = :ID AND ANO_PROCESSO = :ANO AND NUMERO_PROCESSO = :NUMERO",
        {{"ID", idSolicitacaoCompra}, {"ANO", processo.ano}, {"NUMERO", processo.numero}});
    // The process keys in the query make a request that was released or moved since it was listed
    // come back empty, which stops here before any update.
    if (escolhida->IsEmpty())
        throw rtl::Exception("A solicitação escolhida não está mais neste processo de compras.");
    const double lote = escolhida->FieldByName("LOTE").AsFloat();
    // The query's NVL gives 0 for a request without a batch, and only such a request is released
    // alone.
    if (lote != 0)
        Libera(processo, kDoLote, lote);
    else
        Libera(processo, "ID_SOLICITACAO_COMPRA = :CHAVE", idSolicitacaoCompra);
}

void RemoveMaterial(const ProcessoCotacao& processo, double material) {
    // Read before the release, which clears the process columns LoteDoMaterial filters on;
    // afterwards the released rows would no longer be found.
    const double lote = LoteDoMaterial(processo, material);
    // The statements of one removal stand or fall together.
    shell::NaTransacao([&] {
        if (lote != 0)
            Libera(processo, kDoLote, lote);
        else
            Libera(processo, "CODIGO_MATERIAL = :CHAVE", material);
        // The material's rows are tied to a supplier's entry, not to the quotation itself, so the
        // subquery gathers the quotation's suppliers and the material goes from each of them.
        Executa(
            "DELETE FROM ZEVRA_MAT.COTACAO_COMPRA_MATERIAL\n"
            " WHERE CODIGO_MATERIAL = :MATERIAL\n"
            "   AND ID_COTACAO_COMPRA_FORNECEDOR IN (SELECT CF.ID_COTACAO_COMPRA_FORNECEDOR\n"
            "         FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF\n"
            "        WHERE CF.ID_COTACAO_COMPRA = :ID_COTACAO_COMPRA)",
            {{"MATERIAL", material}, {"ID_COTACAO_COMPRA", processo.idCotacao}});
    });
}

}  // namespace purchasing
