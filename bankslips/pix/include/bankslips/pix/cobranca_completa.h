// A charge as the PIX API answers with it, created or read back, immediate (cob) or with a due
// date (cobv): what the charge routines take from it, and its JSON as the bank sent it.
//   {"txid":"0F8FAD5BD9CB469FA16570867728950E","revisao":0,"status":"CONCLUIDA",
//    "loc":{"id":7,"location":"pix.example.com/qr/v2/9d36","tipoCob":"cob"},
//    "location":"pix.example.com/qr/v2/9d36","valor":{"original":"10.50"},"chave":"...",
//    "pixCopiaECola":"000201...","pix":[{"endToEndId":"E1234...","valor":"10.50",
//    "horario":"2026-03-01T13:05:00.250Z"}]}
// A payment's time is read into the machine's local time: 13:05:00.250 UTC is 10:05:00.250 in
// São Paulo (UTC-3); a time without offset is taken as written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bankslips/pix/location.h"
#include "bankslips/pix/pix_tipos.h"
#include "rtl/currency.h"
#include "rtl/datetime.h"

namespace pix {

// A PIX payment received for the charge.
struct TPixRecebido {
    std::string endToEndId;
    std::string txid;
    rtl::Currency valor;
    rtl::TDateTime horario = 0;
    std::string infoPagador;
};

struct TCobCompleta {
    std::string txid;
    int revisao = 0;
    TPixStatusCobranca status = TPixStatusCobranca::stcNENHUM;
    TLocationCompleta loc;
    std::string location;
    std::string pixCopiaECola;
    rtl::Currency original;
    std::string chave;
    std::vector<TPixRecebido> pix;
    std::string json;  // the whole answer, as the bank sent it

    // The URL of the charge's payload: its location's, else the one beside it.
    const std::string& URLLocation() const;
    // Members the answer lacks stay empty; a text that is no charge object, or a member of
    // another type or form than the API's, raises EPixError and leaves the charge as it was.
    void LerJSON(std::string_view texto);
};

}  // namespace pix
