/*
 * Creates a payload location at the bank or reads one by its id, through the provider's shared
 * request. A successful call fills LocCompleta, a refused one Problema, and creation may also
 * leave a ready payload in CopiaECola. The request is prepared before its body or path is added,
 * and old results are cleared before it is sent.
 */
#include "bankslips/pix/end_point_loc.h"

#include "bankslips/pix/pix_cd_loc.h"
#include "bankslips/pix/pix_cd_psp.h"
#include "rtl/strings.h"

namespace pix {

namespace {

// What the API takes for "a location for an immediate charge" when nothing was asked for.
constexpr const char* kLocationPadrao = "{\"tipoCob\" : \"cob\"}";

}  // namespace

void TACBrPixEndPointLoc::Clear() {
    LocCompleta = {};
    CopiaECola.clear();
    Problema.Clear();
}

bool TACBrPixEndPointLoc::CriarLocation(const std::string& txid) {
    psp_.RegistrarLog(2, "CriarLocation( " + txid + " )");
    std::string corpo = rtl::Trim(LocSolicitada.AsJSON());
    // An unfilled LocSolicitada serializes to an empty object, which is replaced by the default
    // request.
    if (corpo == "{}")
        corpo = kLocationPadrao;
    psp_.PrepararHTTP();
    psp_.DefinirCorpo(std::move(corpo), "application/json");
    Clear();
    const TPixRespostaHttp resposta = psp_.AcessarEndPoint("POST", kPath);
    if (resposta.Status != 201) {
        psp_.TratarRetornoComErro(resposta, Problema);
        return false;
    }
    LocCompleta.LerJSON(resposta.Corpo);
    const TPixCDLoc* cliente = psp_.ACBrPixCD();
    // A payload needs a linked client, a URL and the receiver's name and city; if one is missing,
    // creation still succeeds and CopiaECola stays empty.
    if (CopiaECola.empty() && cliente != nullptr && !LocCompleta.location.empty() &&
        !cliente->Recebedor.Nome().empty() && !cliente->Recebedor.Cidade().empty()) {
        // The bank has already made the location, so a failure here, such as a URL too long for
        // its field, must not cost the caller its id.
        try {
            CopiaECola = cliente->GerarQRCodeDinamico(LocCompleta.location);
        } catch (const std::exception&) {
            CopiaECola.clear();  // the location stands; only its payload is missing
        }
    }
    return true;
}

bool TACBrPixEndPointLoc::ConsultarLocation(const std::string& id) {
    // An empty id would address the whole collection instead of one location; the earlier results
    // remain untouched.
    if (id.empty())
        return false;
    psp_.RegistrarLog(2, "ConsultarLocation( " + id + " )");
    Clear();
    psp_.PrepararHTTP();
    psp_.URLPathParams.push_back(id);
    const TPixRespostaHttp resposta = psp_.AcessarEndPoint("GET", kPath);
    if (resposta.Status != 200) {
        psp_.TratarRetornoComErro(resposta, Problema);
        return false;
    }
    // CopiaECola stays empty after a read, so the caller builds the payload from the location's
    // URL.
    LocCompleta.LerJSON(resposta.Corpo);
    return true;
}

}  // namespace pix
