// The enumerations of the PIX clients, with the values the API and the settings use.
#pragma once

#include <set>
#include <string>

namespace pix {

// Ambiente: 0 test (the bank's sandbox), 1 production, 2 pre-production.
enum class TPixAmbiente { ambTeste = 0, ambProducao = 1, ambPreProducao = 2 };

enum class TPixAPIVersao { ver262 };

// The kind of a PIX key, as the key's own rules tell it.
enum class TPixTipoChave { tchNenhuma, tchEmail, tchCPF, tchCNPJ, tchCelular, tchAleatoria };

// OAuth scopes of the PIX API, in the API's order.
enum class TPixScope {
    scCobWrite,
    scCobRead,
    scCobVWrite,
    scCobVRead,
    scLoteCobVWrite,
    scLoteCobVRead,
    scPixWrite,
    scPixRead,
    scWebhookWrite,
    scWebhookRead,
    scPayloadLocationWrite,
    scPayloadLocationRead,
};
using TPixScopes = std::set<TPixScope>;

// "cob.write", ..., "payloadlocation.read".
std::string NomeScope(TPixScope scope);

inline const TPixScopes kScopesPadrao = {TPixScope::scCobWrite, TPixScope::scCobRead,
                                         TPixScope::scPixWrite, TPixScope::scPixRead};

}  // namespace pix
