/*
 * Ties each status check box to the status codes it selects, and tells from the status text
 * whether orders may be sent.
 */
#include "purchasing/quotation/situacao_compra.h"

namespace purchasing {

const std::array<FiltroSituacao, 7> kFiltrosSituacao = {{
    {"ckbPendente", {1}},
    {"ckbLiberadoAprovacao", {2}},
    {"ckbAprovado", {3}},
    {"ckbReprovado", {4}},
    {"ckbAguardandoRecebimento", {5}},
    {"ckbRecebidas", {6, 7, 8}},
    {"ckbBaixadas", {9}},
}};

bool EnvioPermitido(const std::string& situacaoCompra) {
    // Works by exclusion: a text not listed here, even an empty one, permits sending.
    return situacaoCompra != "Pendente" && situacaoCompra != "Liberado Aprovação" &&
           situacaoCompra != "Reprovado";
}

}  // namespace purchasing
