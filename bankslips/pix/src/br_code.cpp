/*
 * Builds the PIX payload text as nested fields, each an id, a two-digit length and a value, and
 * computes its closing checksum. The static and dynamic builders make only the leading fields and
 * the account template; Fechar then adds the receiver, amount and txid and seals the text. Inner
 * fields are built before the one that holds them, because the outer length counts their ids and
 * lengths too. No state is kept between calls, and a value too long for its field raises
 * EPixError.
 */
#include "bankslips/pix/br_code.h"

#include <cstdio>

#include "bankslips/pix/pix_exception.h"
#include "bankslips/pix/texto_pix.h"

namespace pix {

namespace {

constexpr const char* kGuiPix = "br.gov.bcb.pix";

// The length counts bytes: Campo("53", "986") is "5303986". The limit of 99 keeps it at two
// digits, which also is all that the three-byte buffer can hold.
std::string Campo(const char* id, std::string_view valor) {
    if (valor.size() > 99)
        throw EPixError(std::string("Campo ") + id + " do BR Code com mais de 99 caracteres");
    char tamanho[3];
    std::snprintf(tamanho, sizeof tamanho, "%02zu", valor.size());
    return std::string(id) + tamanho + std::string(valor);
}

// Everything after the account template, the CRC appended.
std::string Fechar(std::string payload, const TPixRecebedor& recebedor, rtl::Currency valor,
                   std::string_view txid) {
    // Category 0 goes out as "0000"; the setter's ceiling of 9999 keeps the text within four
    // digits and the terminator.
    char mcc[5];
    std::snprintf(mcc, sizeof mcc, "%04d", static_cast<int>(recebedor.CodCategoriaComerciante()));
    payload += Campo("52", mcc) + Campo("53", "986");
    // A zero amount leaves field 54 out altogether, so the code states no amount.
    if (valor != rtl::Currency(0))
        payload += Campo("54", TextoValorPix(valor));
    payload += Campo("58", "BR") + Campo("59", recebedor.Nome()) + Campo("60", recebedor.Cidade());
    if (!recebedor.CEP().empty())
        payload += Campo("61", recebedor.CEP());
    // Without a txid the placeholder makes the whole template "62070503***".
    payload += Campo("62", Campo("05", txid.empty() ? "***" : txid));
    // The checksum covers its own id and length, so "6304" must be in the payload before the CRC
    // is taken.
    payload += "6304";
    char crc[5];
    std::snprintf(crc, sizeof crc, "%04X", CRC16CCITT(payload));
    return payload + crc;
}

}  // namespace

// CRC-16 with polynomial 0x1021, start value 0xFFFF, highest bit first and no final inversion:
// "123456789" gives 0x29B1.
std::uint16_t CRC16CCITT(std::string_view bytes) {
    std::uint16_t crc = 0xFFFF;
    for (const char c : bytes) {
        crc ^= static_cast<std::uint16_t>(static_cast<unsigned char>(c) << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) != 0 ? static_cast<std::uint16_t>((crc << 1) ^ 0x1021)
                                      : static_cast<std::uint16_t>(crc << 1);
    }
    return crc;
}

std::string BRCodeEstatico(const TPixRecebedor& recebedor, std::string_view chave,
                           rtl::Currency valor, std::string_view infoAdicional,
                           std::string_view txid) {
    std::string conta = Campo("00", kGuiPix) + Campo("01", chave);
    // The text shares template 26 with the key. The fixed identifier takes 18 of the 99 bytes and
    // a 36-character key 40, which leaves 37 for the text after its own id and length.
    if (!infoAdicional.empty())
        conta += Campo("02", infoAdicional);
    return Fechar(Campo("00", "01") + Campo("26", conta), recebedor, valor, txid);
}

std::string BRCodeDinamico(const TPixRecebedor& recebedor, std::string_view location,
                           rtl::Currency valor, std::string_view txid) {
    // The scheme is not part of field 25; only the local view is shortened, not the caller's text.
    if (location.starts_with("https://"))
        location.remove_prefix(8);
    const std::string conta = Campo("00", kGuiPix) + Campo("25", location);
    return Fechar(Campo("00", "01") + Campo("01", "12") + Campo("26", conta), recebedor, valor,
                  txid);
}

}  // namespace pix
