// What a direct order's situation (directorders/common/situacoes_ordem.h) lets its editor do:
// only a pending order may change, and its closing button reads "&Fechar"; an order handed on
// for approval or awaiting its delivery may be reopened ("&Reabrir"); any other (approved to be
// sent, rejected, received, written off) neither. The situation shows red while the order is
// pending or rejected, navy otherwise.
#pragma once

#include <string>

#include "directorders/common/situacoes_ordem.h"
#include "ui/types.h"

namespace directorders {

struct EstadoSituacao {
    bool permiteAlteracao;
    const char* legendaFecharReabrir;
    bool fecharReabrirHabilitado;
    ui::TColor cor;
};

EstadoSituacao EstadoDaSituacao(const std::string& situacao);

}  // namespace directorders
