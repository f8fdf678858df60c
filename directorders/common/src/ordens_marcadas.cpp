/*
 * Replaces the session's marked orders with the given ones; an empty list leaves both keys
 * cleared.
 */
#include "directorders/common/ordens_marcadas.h"

#include "shell/clausula_in.h"

namespace directorders {

void GravaOrdensMarcadas(const std::vector<ChaveOrdem>& ordens) {
    // Without clearing first, orders marked earlier would still match.
    shell::LimpaClausulaIn(kChaveNumerosMarcados);
    shell::LimpaClausulaIn(kChaveAnosMarcados);
    for (const ChaveOrdem& ordem : ordens) {
        // Order 2026/41 stores 41 under key 20, then 2026 under 21.
        shell::InsereClausulaIn(kChaveNumerosMarcados, ordem.numero);
        shell::InsereClausulaIn(kChaveAnosMarcados, ordem.ano);
    }
}

}  // namespace directorders
