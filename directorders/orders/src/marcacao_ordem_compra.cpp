/*
 * Tells whether an order can be marked, and offers the forecast and items tests with their
 * messages for use on their own.
 */
#include "directorders/orders/marcacao_ordem_compra.h"

#include "directorders/common/situacoes_ordem.h"
#include "directorders/orders/editor/fechamento_ordem.h"

namespace directorders {

// The header's extern declaration gives these const pointers external linkage; without that
// include they would be private to this file.
const char* const kSemPrevisao =
    "OPERAÇÃO NÃO PERMITIDA! É obrigatório preencher a Previsão de Entrega da Ordem de Compra. "
    "Por favor verifique.";
const char* const kSemItens =
    "OPERAÇÃO NÃO PERMITIDA! É obrigatório informar o(s) Iten(s) da Ordem de Compra. Por favor "
    "verifique.";

bool TemPrevisao(const data::TDataSet& ordem) {
    const data::TField& previsao = ordem.FieldByName("PREVISAO_ENTREGA");
    // A stored zero date counts as no forecast, the same as null.
    return !previsao.IsNull() && previsao.AsDateTime() > 0;
}

bool TemItens(const data::TDataSet& ordem) {
    return PossuiItens(ordem.FieldByName("ANO_ORDEM_COMPRA").Value(),
                       ordem.FieldByName("NUMERO_ORDEM_COMPRA").Value());
}

std::optional<std::string> RecusaMarcacao(const data::TDataSet& ordem) {
    // No rule returns early, so the items test runs even for an order already refused. A kPendente
    // order with items but no forecast gets kSemPrevisao.
    std::optional<std::string> recusa;
    const std::string situacao = ordem.FieldByName("SITUACAO_COMPRA").AsString();
    if (situacao == kPendente || situacao == kLiberadoAprovacao || situacao == kReprovado)
        recusa =
            "OPERAÇÃO NÃO PERMITIDA! Não é permitido selecionar uma Ordem de Compra com a "
            "situação " +
            situacao + ". Por favor verifique!";
    if (!TemPrevisao(ordem))
        recusa = kSemPrevisao;
    if (!TemItens(ordem))
        recusa = kSemItens;
    return recusa;
}

}  // namespace directorders
