// The value records of the charge routines (rotinas_cobranca_pix.h): the PIX configuration of
// the receiver at its bank, the data of one charge, and what a routine answers with. A slip
// keeps the same records (slips/pix_titulo.h). Amounts and percentages are Currency: 10,5 is
// the fixed-point 105000 in ten-thousandths and goes to the API as "10.50".
#pragma once

#include <cstdint>
#include <string>

#include "bankslips/pix/pix_tipos.h"
#include "rtl/currency.h"
#include "rtl/datetime.h"

namespace pix {

struct TConfiguracaoPix {
    std::string ChavePIX;
    std::string RecebedorNome;
    std::string RecebedorCEP;
    std::string RecebedorCidade;
    std::string RecebedorUF;
    std::int32_t Ambiente = 0;     // 0 test (the bank's sandbox), 1 production, 2 pre-production
    std::int32_t TimeOut = 0;      // milliseconds; 0 keeps the client's 90,000
    std::int32_t CodigoBanco = 0;  // the bank that serves the PIX; only 341 is served
    std::string ClientID;          // the credentials at the bank: never shown or logged
    std::string ClientSecret;
    std::string ArqChavePrivada;  // the client certificate's key and certificate files
    std::string ArqCertificado;
};

// What a charge asks for, as a slip's PIX settings hold it too.
struct TDadosCobranca {
    std::string CompradorDocumento;  // the payer's CPF or CNPJ, digits with or without marks
    std::string CompradorNome;
    rtl::TDateTime Vencimento = 0;
    std::int32_t DiasPagarAposVenc = 0;
    rtl::Currency ValorOriginal;
    // The API's modality codes: fine 1 value, 2 percentage; interest 1 to 8; discount 1 value
    // and 2 percentage until the due date, 3 to 6 per day paid early; 0 charges none.
    std::int32_t MultaModaliade = 0;
    rtl::Currency MultaValorPerc;
    std::int32_t JurosModaliade = 0;
    rtl::Currency JurosValorPerc;
    std::int32_t DescontoModaliade = 0;
    rtl::Currency DescontoValorPerc;
    std::int32_t TempoExpiracao = 0;  // seconds an immediate charge lives; 0 the bank's day
    bool AlterarValor = false;        // the payer may change an immediate charge's amount
};

// A charge with the identifiers of the charge and the location it already has.
struct TCobranca : TDadosCobranca {
    std::string QR_TXID;
    std::string QR_IDLOCATION;
    std::string QR_LOCATION;
};

// Where a charge or location is and the payload of its QR code. Empty values: all four empty.
struct TDadosQrCode {
    std::string idLocation;
    std::string Location;
    std::string QrCode;
    std::string IdTX;
};

// The payment a charge query found: the first PIX paid for a concluded charge.
struct TDadosPagamento {
    std::string endToEndId;
    rtl::Currency Valor;
    rtl::TDateTime DataHora = 0;
    TPixStatusCobranca Status = TPixStatusCobranca::stcNENHUM;
    std::string Retorno;  // the charge's JSON as the bank sent it
};

}  // namespace pix
