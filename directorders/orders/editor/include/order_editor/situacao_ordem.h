// The situations of a direct order (SITUACAO_COMPRA of ZEVRA_MAT.V_ORDEM_COMPRA_DIRETA) that
// the order windows test or write, as the view names them, and what each lets the editor do:
// only a pending order may change, and its closing button reads "&Fechar"; an order handed on
// for approval or awaiting its delivery may be reopened ("&Reabrir"); any other (approved to be
// sent, rejected, received, written off) neither. The situation shows red while the order is
// pending or rejected, navy otherwise.
#pragma once

#include <string>

#include "ui/types.h"

namespace directorders {

inline constexpr const char* kPendente = "Pendente";  // a new order, until it is closed
inline constexpr const char* kLiberadoAprovacao = "Liberado Aprovação";
inline constexpr const char* kReprovado = "Reprovado";
inline constexpr const char* kAprovado = "Aprovado";
inline constexpr const char* kAguardandoRecebimento = "Aguardando Recebimento";
inline constexpr const char* kRecebimentoEmAtraso = "Recebimento em Atraso";

struct EstadoSituacao {
    bool permiteAlteracao;
    const char* legendaFecharReabrir;
    bool fecharReabrirHabilitado;
    ui::TColor cor;
};

EstadoSituacao EstadoDaSituacao(const std::string& situacao);

}  // namespace directorders
