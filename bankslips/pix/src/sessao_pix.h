// What the charge routines share: the client and provider one call is made on (the provider
// reads the PIX settings file when it is made), the receiver taken from the configuration, and
// the identifiers and payload of a charge or location the bank answered with.
#pragma once

#include <cstdint>
#include <string>

#include "bankslips/pix/cobranca_pix.h"
#include "bankslips/pix/pix_cd_loc.h"
#include "bankslips/pix/psp_itau.h"
#include "bankslips/pix/rotinas_cobranca_pix.h"

namespace pix::detail {

class SessaoPix {
  public:
    explicit SessaoPix(const TConfiguracaoPix& configuracao)
        : servida_(ConfigurarPixCDItau(configuracao, cliente_, psp_)) {}

    // Whether the bank is served: otherwise no provider is linked and nothing may be sent.
    bool Servida() const { return servida_; }
    TPixCDLoc& Cliente() { return cliente_; }
    TPixCDPSPItau& Psp() { return psp_; }

  private:
    TPixCDLoc cliente_;
    TPixCDPSPItau psp_;
    bool servida_;
};

// Name, postal code, city and state (a state the payload rules refuse raises).
void DefinirRecebedor(const TConfiguracaoPix& configuracao, TPixRecebedor& recebedor);

// The location's id as decimal text and its URL, and the payload: the copy-and-paste text the
// bank or the endpoint gave, trimmed, or else the client's dynamic BR Code of the URL (none
// without a URL). IdTX is left to the caller.
TDadosQrCode DadosDaLocation(const std::string& copiaECola, std::int64_t id, const std::string& url,
                             const TPixCDLoc& cliente);

}  // namespace pix::detail
