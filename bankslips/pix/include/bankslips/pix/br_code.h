// BR Code payloads: the EMV merchant-presented QR code of the PIX arrangement. Each field is its
// two-digit id, its two-digit length and its value; the PIX account is the template 26 under
// "br.gov.bcb.pix"; the last field 63 is the CRC-16/CCITT-FALSE (polynomial 1021, start FFFF)
// of everything before it, "6304" included, in four upper-case hexadecimal digits. The static
// example of the central bank's manual (key, no amount, no txid):
//   00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-4266554400005204000053039865802BR
//   5913Fulano de Tal6008BRASILIA62070503***63041D3D
// Amounts are written with two decimals and a point ("10.50"), and only when not zero; a
// missing txid is "***", as the manual asks. A field longer than 99 characters raises.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "bankslips/pix/recebedor.h"
#include "rtl/currency.h"

namespace pix {

std::uint16_t CRC16CCITT(std::string_view bytes);

// A payment to the key, with the payer's additional information under the account.
std::string BRCodeEstatico(const TPixRecebedor& recebedor, std::string_view chave,
                           rtl::Currency valor, std::string_view infoAdicional,
                           std::string_view txid);

// A payment whose charge the payer's bank reads at the location (its URL with or without
// "https://"); point of initiation 12, one use.
std::string BRCodeDinamico(const TPixRecebedor& recebedor, std::string_view location,
                           rtl::Currency valor, std::string_view txid);

}  // namespace pix
