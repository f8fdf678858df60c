/*
 * Ties each status check box to the numeric situations it selects, and tells from a situation's
 * text whether sending is permitted.
 */
#include "purchasing/quotation/situacao_compra.h"

namespace purchasing {

const std::array<FiltroSituacao, 7> kFiltrosSituacao = {{
    {&TF_CotacaoCompraComponents::ckbPendente, {1}},
    {&TF_CotacaoCompraComponents::ckbLiberadoAprovacao, {2}},
    {&TF_CotacaoCompraComponents::ckbAprovado, {3}},
    {&TF_CotacaoCompraComponents::ckbReprovado, {4}},
    {&TF_CotacaoCompraComponents::ckbAguardandoRecebimento, {5}},
    {&TF_CotacaoCompraComponents::ckbRecebidas, {6, 7, 8}},
    {&TF_CotacaoCompraComponents::ckbBaixadas, {9}},
}};

// The match is exact, accents and case included, and a text outside these three is permitted, even
// an empty one.
bool EnvioPermitido(const std::string& situacaoCompra) {
    return situacaoCompra != "Pendente" && situacaoCompra != "Liberado Aprovação" &&
           situacaoCompra != "Reprovado";
}

}  // namespace purchasing
