// The routines of the payload locations.
#include "bankslips/pix/end_point_loc.h"
#include "bankslips/pix/guid.h"
#include "bankslips/pix/rotinas_cobranca_pix.h"
#include "sessao_pix.h"

namespace pix {

TDadosQrCode CriarLocationPix(const TConfiguracaoPix& configuracao, const TCobranca&) {
    detail::SessaoPix sessao(configuracao);
    // An unserved bank and a failed request both give an empty result, so the caller can't tell
    // them apart by it.
    if (!sessao.Servida())
        return {};
    sessao.Cliente().VerificarRecebedor();  // before the location is made, as for a charge
    TACBrPixEndPointLoc& loc = sessao.Psp().epLoc();
    loc.LocSolicitada = {};  // a location for an immediate charge
    if (!loc.CriarLocation(NovoTxId()))
        return {};
    TDadosQrCode dados = detail::DadosDaLocation(loc.CopiaECola, loc.LocCompleta.id,
                                                 loc.LocCompleta.location, sessao.Cliente());
    // The txid is the one in the endpoint's answer; the one generated for the call isn't kept.
    dados.IdTX = loc.LocCompleta.txid;
    return dados;
}

TDadosQrCode ConsultarLocationPix(const TConfiguracaoPix& configuracao, const TCobranca& cobranca) {
    detail::SessaoPix sessao(configuracao);
    if (!sessao.Servida())
        return {};
    TACBrPixEndPointLoc& loc = sessao.Psp().epLoc();
    loc.LocSolicitada = {};
    if (!loc.ConsultarLocation(cobranca.QR_IDLOCATION))
        return {};
    // With no copy-and-paste text to pass, the payload has to come from the location's URL.
    TDadosQrCode dados =
        detail::DadosDaLocation({}, loc.LocCompleta.id, loc.LocCompleta.location, sessao.Cliente());
    dados.IdTX = loc.LocCompleta.txid;
    return dados;
}

// Works from the location stored with the charge, without opening a session. An exception from
// GerarQRCodeDinamico reaches the caller, whereas GerarQrCodeCobrancaAtivaPix catches it and
// returns an empty QrCode.
TDadosQrCode GerarQrCodeEstaticoLocationPix(const TConfiguracaoPix& configuracao,
                                            const TCobranca& cobranca) {
    if (cobranca.QR_IDLOCATION.empty() || cobranca.QR_LOCATION.empty())
        return {};
    TPixCDLoc cliente;
    // This client isn't set up by a session, so its receiver is filled from the configuration
    // before the payload is built.
    detail::DefinirRecebedor(configuracao, cliente.Recebedor);
    return {cobranca.QR_IDLOCATION, cobranca.QR_LOCATION,
            cliente.GerarQRCodeDinamico(cobranca.QR_LOCATION, cobranca.QR_TXID), cobranca.QR_TXID};
}

}  // namespace pix
