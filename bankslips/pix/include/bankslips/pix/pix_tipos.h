// The enumerations of the PIX clients, with the values the API and the settings use.
#pragma once

#include <set>

namespace pix {

// Ambiente: 0 test (the bank's sandbox), 1 production, 2 pre-production.
enum class TPixAmbiente { ambTeste = 0, ambProducao = 1, ambPreProducao = 2 };

enum class TPixAPIVersao { ver262 };

// The status of a charge, numbered as the slip's payment record keeps it; the API writes the
// names ("ATIVA", ...), and NENHUM stands for a charge not read.
enum class TPixStatusCobranca {
    stcNENHUM = 0,
    stcATIVA = 1,
    stcCONCLUIDA = 2,
    stcREMOVIDA_PELO_USUARIO_RECEBEDOR = 3,
    stcREMOVIDA_PELO_PSP = 4,
};

// The kind of a PIX key, as the key's own rules tell it.
enum class TPixTipoChave { tchNenhuma, tchEmail, tchCPF, tchCNPJ, tchCelular, tchAleatoria };

// OAuth scopes of the PIX API, in the API's order. Bank 341's token request names none.
enum class TPixScope {
    scCobWrite,              // cob.write
    scCobRead,               // cob.read
    scCobVWrite,             // cobv.write
    scCobVRead,              // cobv.read
    scLoteCobVWrite,         // lotecobv.write
    scLoteCobVRead,          // lotecobv.read
    scPixWrite,              // pix.write
    scPixRead,               // pix.read
    scWebhookWrite,          // webhook.write
    scWebhookRead,           // webhook.read
    scPayloadLocationWrite,  // payloadlocation.write
    scPayloadLocationRead,   // payloadlocation.read
};
using TPixScopes = std::set<TPixScope>;

inline const TPixScopes kScopesPadrao = {TPixScope::scCobWrite, TPixScope::scCobRead,
                                         TPixScope::scPixWrite, TPixScope::scPixRead};

}  // namespace pix
