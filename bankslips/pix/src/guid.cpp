/*
 * Builds random version 4 GUIDs as upper-case hexadecimal text. Both public functions share one
 * formatter and differ in the punctuation they pass: braces and hyphens for one, none for the
 * other, which gives 32 bare digits.
 */
#include "bankslips/pix/guid.h"

#include <openssl/rand.h>

#include <array>
#include <cstdio>

namespace pix {

namespace {

// The GUID's 32 hexadecimal digits in groups of 8, 4, 4, 4 and 12, parted by `separador`.
std::string NovoGuid(const char* abre, const char* separador, const char* fecha) {
    std::array<unsigned char, 16> b{};
    // When the random generator fails, the result is an empty string without even the braces, so
    // callers can tell it from a GUID.
    if (RAND_bytes(b.data(), static_cast<int>(b.size())) != 1)
        return {};
    // The mask keeps the low four random bits and fixes the high ones: 0xAB becomes 0x4B.
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);  // version 4
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);  // RFC 4122 variant
    // Bytes per group, two digits each; they must add up to the 16 bytes of b, because i indexes
    // it unchecked.
    constexpr int kGrupos[] = {4, 2, 2, 2, 6};
    std::string texto = abre;
    std::size_t i = 0;
    for (const int bytes : kGrupos) {
        if (i > 0)
            texto += separador;
        for (int n = 0; n < bytes; ++n, ++i) {
            char digitos[3];
            std::snprintf(digitos, sizeof digitos, "%02X", b[i]);
            texto += digitos;
        }
    }
    return texto + fecha;
}

}  // namespace

std::string NovoGuidComChaves() {
    return NovoGuid("{", "-", "}");
}

std::string NovoTxId() {
    return NovoGuid("", "", "");
}

}  // namespace pix
