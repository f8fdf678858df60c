/*
 * Translates a charge's status to and from its API text through one table, so a new status needs
 * only a new row there.
 */
#include "status_cobranca.h"

#include <array>
#include <utility>

#include "bankslips/pix/pix_exception.h"

namespace pix::detail {

namespace {

using Status = TPixStatusCobranca;

constexpr std::array<std::pair<Status, const char*>, 5> kNomes = {{
    {Status::stcNENHUM, ""},
    {Status::stcATIVA, "ATIVA"},
    {Status::stcCONCLUIDA, "CONCLUIDA"},
    {Status::stcREMOVIDA_PELO_USUARIO_RECEBEDOR, "REMOVIDA_PELO_USUARIO_RECEBEDOR"},
    {Status::stcREMOVIDA_PELO_PSP, "REMOVIDA_PELO_PSP"},
}};

}  // namespace

// A status without a row gives the empty text, the same as stcNENHUM.
std::string NomeStatus(TPixStatusCobranca status) {
    for (const auto& [valor, nome] : kNomes) {
        if (valor == status)
            return nome;
    }
    return {};
}

// The match is exact, case included; an empty name matches the first row and gives stcNENHUM
// rather than raising.
TPixStatusCobranca LerStatus(const std::string& nome) {
    for (const auto& [valor, texto] : kNomes) {
        if (nome == texto)
            return valor;
    }
    throw EPixError("Status de cobrança desconhecido: " + nome);
}

}  // namespace pix::detail
