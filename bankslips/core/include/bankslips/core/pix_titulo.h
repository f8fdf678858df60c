// The PIX of a slip: its settings (TEmissaoQrCode: the receiver's configuration at its bank, the
// charge's data, the identifiers of a charge or location it already has), the outcome whose
// QrCode the layouts draw (TQrCodePIX) and a charge query's result (TConsultaImediata). The
// settings are the charge routines' records (pix/cobranca_pix.h) and the outcome is theirs, so
// the slip hands them over as they stand.
#pragma once

#include <cstdint>
#include <string>

#include "bankslips/pix/cobranca_completa.h"
#include "bankslips/pix/cobranca_pix.h"
#include "rtl/currency.h"

namespace bankslips {

struct TEmissaoQrCode : pix::TConfiguracaoPix, pix::TDadosCobranca {
    std::int32_t Gerar = 0;         // 1: the slip carries PIX; anything else: none
    rtl::Currency ValorAbatimento;  // kept with the settings; no charge sends it
    std::string QrCode;             // not read by the slip's operations
    std::string idLocation;         // the location's numeric id
    std::string Location;           // its URL
    std::string TXID;               // the charge's txid
};

// idLocation, Location, QrCode (the BR Code payload) and IdTX.
using TQrCodePIX = pix::TDadosQrCode;
// endToEndId, Valor, DataHora, Status and Retorno (the charge's JSON).
using TPagamentoPix = pix::TDadosPagamento;

// Owned by the caller, with everything it holds.
struct TConsultaImediata {
    TQrCodePIX QrCodePIX;
    pix::TCobCompleta CobCompleta;  // the charge read, its JSON included
    TPagamentoPix DadosPagamento;
    std::string ConsultaJson;  // the txid the location reported
    std::string RetornoJson;   // the charge's JSON
};

}  // namespace bankslips
