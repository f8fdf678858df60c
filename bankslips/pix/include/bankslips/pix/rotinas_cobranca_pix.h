// The charge routines: one PIX operation each at the receiver's bank, on a location client and a
// bank provider made for the call and gone with it, so calls share nothing and each
// authenticates anew. Only bank 341 is served: for any other CodigoBanco a routine sends
// nothing and answers empty values (or the Boolean stated).
//
// A refused request (a status other than the operation's) answers empty values or false; it
// raises nothing. What raises reaches the caller: the debtor rule (below), before anything is
// sent; the bank's token failures (EPixError); a key, state or environment the configuration
// cannot take; missing receiver data where a payload is built. A transport failure is a refused
// request of status 0.
//
// The debtor, only when CompradorNome trimmed is not empty: that name, with the digits of
// CompradorDocumento as a CPF (fewer than 12) or a CNPJ (12 or more); a document without digits
// raises "Caso o Nome do Devedor seja Informado, é necessário informar CPF ou CNPJ". A new charge
// is named by a new txid of 32 hexadecimal digits (guid.h).
#pragma once

#include "bankslips/pix/cobranca_completa.h"
#include "bankslips/pix/cobranca_pix.h"

namespace pix {

class TPixCDLoc;
class TPixCDPSPItau;

// The receiver's name, postal code, city and state on the client, the environment and the
// time-out; for bank 341 also the provider linked with the key, the credentials and the key and
// certificate files, answering true. Any other bank: no provider, false.
bool ConfigurarPixCDItau(const TConfiguracaoPix& configuracao, TPixCDLoc& cliente,
                         TPixCDPSPItau& psp);

// A charge with a due date (PUT /cobv/<new txid>): the due date, the days after it, the debtor,
// the amount, fine, interest and discount (modalities 1 and 2: one fixed-date discount on the due
// date). QrCode is the bank's copy-and-paste payload, or the dynamic BR Code of the charge's
// location; IdTX the new txid.
TDadosQrCode CriarCobrancaVencimentoPix(const TConfiguracaoPix& configuracao,
                                        const TCobranca& cobranca);
// Revises the charge with due date QR_TXID to REMOVIDA_PELO_USUARIO_RECEBEDOR (PATCH): whether
// the bank did; true when there is no QR_TXID, false for a bank not served.
bool CancelarCobrancaVencimentoPix(const TConfiguracaoPix& configuracao, const TCobranca& cobranca);
// The active charge QR_TXID again (its stored location's payload), else a new immediate charge
// (PUT /cob/<new txid>) with the expiry, the debtor, the amount and whether it may change.
TDadosQrCode CriarCobrancaImediataPix(const TConfiguracaoPix& configuracao,
                                      const TCobranca& cobranca);
// The stored charge QR_TXID at its location QR_LOCATION (QR_IDLOCATION kept): the client's
// dynamic BR Code of the location with the txid and no amount. Without either, or when the
// payload cannot be built, QrCode stays empty (the others too without either).
TDadosQrCode GerarQrCodeCobrancaAtivaPix(const TCobranca& cobranca, const TPixCDLoc& cliente);
// Reads the immediate charge QR_TXID (GET, revision 0) into `pagamento` (its status and JSON,
// and for a concluded charge the first PIX paid: amount, end-to-end id and local time) and
// `lida`, a copy the caller owns. True without QR_TXID; false when not served or refused.
bool ConsultarCobrancaImediataPix(const TConfiguracaoPix& configuracao, const TCobranca& cobranca,
                                  TDadosPagamento& pagamento, TCobCompleta& lida);

// A new location for an immediate charge (POST /loc): QrCode its payload (the client's, else
// the dynamic BR Code of its URL), IdTX the txid the bank gave it.
TDadosQrCode CriarLocationPix(const TConfiguracaoPix& configuracao, const TCobranca& cobranca);
// The location QR_IDLOCATION (GET /loc/<id>), QrCode the dynamic BR Code of its URL.
TDadosQrCode ConsultarLocationPix(const TConfiguracaoPix& configuracao, const TCobranca& cobranca);
// No exchange: the stored location QR_LOCATION (with QR_IDLOCATION and QR_TXID) and the dynamic
// BR Code of its URL for the configuration's receiver, with the txid when there is one; empty
// values without QR_IDLOCATION or QR_LOCATION.
TDadosQrCode GerarQrCodeEstaticoLocationPix(const TConfiguracaoPix& configuracao,
                                            const TCobranca& cobranca);

}  // namespace pix
