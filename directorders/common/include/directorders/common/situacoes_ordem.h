// The situations of a direct order (SITUACAO_COMPRA of ZEVRA_MAT.V_ORDEM_COMPRA_DIRETA) that
// the direct-order windows test or write, as the view names them.
#pragma once

namespace directorders {

inline constexpr const char* kPendente = "Pendente";  // a new order, until it is closed
inline constexpr const char* kLiberadoAprovacao = "Liberado Aprovação";
inline constexpr const char* kReprovado = "Reprovado";
inline constexpr const char* kAprovado = "Aprovado";
inline constexpr const char* kAguardandoRecebimento = "Aguardando Recebimento";
inline constexpr const char* kRecebimentoEmAtraso = "Recebimento em Atraso";

}  // namespace directorders
