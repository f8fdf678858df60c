#include "order_editor/situacao_ordem.h"

namespace directorders {

EstadoSituacao EstadoDaSituacao(const std::string& situacao) {
    const bool pendente = situacao == "Pendente";
    const bool reabrivel = situacao == "Liberado Aprovação" ||
                           situacao == "Aguardando Recebimento" ||
                           situacao == "Recebimento em Atraso";
    return {.permiteAlteracao = pendente,
            .legendaFecharReabrir = pendente ? "&Fechar" : "&Reabrir",
            .fecharReabrirHabilitado = pendente || reabrivel,
            .cor = pendente || situacao == "Reprovado" ? ui::clRed : ui::clNavy};
}

}  // namespace directorders
