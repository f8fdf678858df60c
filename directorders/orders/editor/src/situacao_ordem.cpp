/*
 * Maps an order's status to what the editor allows and shows: whether it can be changed, the close
 * or reopen caption, whether that button works, and the colour.
 */
#include "directorders/orders/editor/situacao_ordem.h"

namespace directorders {

EstadoSituacao EstadoDaSituacao(const std::string& situacao) {
    const bool pendente = situacao == kPendente;
    // These are the statuses an order can be reopened from; any other one except pending still
    // gets the reopen caption, but with the button disabled.
    const bool reabrivel = situacao == kLiberadoAprovacao || situacao == kAguardandoRecebimento ||
                           situacao == kRecebimentoEmAtraso;
    return {.permiteAlteracao = pendente,
            .legendaFecharReabrir = pendente ? "&Fechar" : "&Reabrir",
            .fecharReabrirHabilitado = pendente || reabrivel,
            .cor = pendente || situacao == kReprovado ? ui::clRed : ui::clNavy};
}

}  // namespace directorders
