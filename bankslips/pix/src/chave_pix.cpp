/*
 * Tells the kind of a PIX key from its text alone, without asking any service. DetectarTipoChave
 * tries document, phone, random key and e-mail in turn. The forms exclude each other: documents
 * are bare digits of two different lengths, a phone starts with "+", a random key has dashes at
 * fixed places and an e-mail needs an "@". CPF and CNPJ share one check-digit routine and differ
 * only in length and weights.
 */
#include "bankslips/pix/chave_pix.h"

#include <algorithm>
#include <span>

#include "rtl/ascii.h"

namespace pix {

namespace {

bool SoDigitos(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), rtl::ascii::IsDigit);
}

bool Hexadecimal(char c) {
    return rtl::ascii::IsDigit(c) ||
           (rtl::ascii::ToLower(c) >= 'a' && rtl::ascii::ToLower(c) <= 'f');
}

// The modulus-11 check digit of CPF and CNPJ over the digits, weighted from the last weight up.
int DigitoVerificador(std::string_view digitos, std::span<const int> pesos) {
    // The weights are aligned at their right end, so one table serves both check digits. For
    // "111444777" the CPF weights 10 to 2 give 162, remainder 8 and digit 3; with that 3 appended,
    // weights 11 to 2 give 204, remainder 6 and digit 5.
    int soma = 0;
    for (std::size_t i = 0; i < digitos.size(); ++i)
        soma += (digitos[i] - '0') * pesos[pesos.size() - digitos.size() + i];
    const int resto = soma % 11;
    // Remainders 0 and 1 would give 11 and 10, which are no single digit, so both become 0.
    return resto < 2 ? 0 : 11 - resto;
}

// The last two digits check the others; a number of one repeated digit is no document.
bool DocumentoValido(std::string_view numero, std::size_t tamanho, std::span<const int> pesos) {
    // The length test comes first so that numero[0] exists. Repeated digits need their own test
    // because they can satisfy the arithmetic: nine ones sum to 54, remainder 10, digit 1 again.
    if (numero.size() != tamanho || !SoDigitos(numero) ||
        std::all_of(numero.begin(), numero.end(), [&](char c) { return c == numero[0]; }))
        return false;
    const std::size_t base = tamanho - 2;
    return DigitoVerificador(numero.substr(0, base), pesos) == numero[base] - '0' &&
           DigitoVerificador(numero.substr(0, base + 1), pesos) == numero[base + 1] - '0';
}

constexpr int kPesosCPF[] = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr int kPesosCNPJ[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};

bool Celular(std::string_view chave) {
    // A plus sign and 2 to 15 digits, the first not 0. The size is tested before the characters
    // are indexed.
    return chave.size() >= 3 && chave.size() <= 16 && chave[0] == '+' && chave[1] != '0' &&
           SoDigitos(chave.substr(1));
}

// Exactly one "@" with something on both sides, in at most 77 bytes; no dot is asked for, so "a@b"
// passes.
bool Email(std::string_view chave) {
    const std::size_t arroba = chave.find('@');
    return chave.size() <= 77 && arroba != std::string_view::npos && arroba > 0 &&
           arroba + 1 < chave.size() && chave.find('@', arroba + 1) == std::string_view::npos &&
           std::none_of(chave.begin(), chave.end(), [](char c) {
               // Without the cast, bytes from 0x80 up would be negative where char is signed and
               // would pass the comparison.
               return rtl::ascii::IsBlank(c) || static_cast<unsigned char>(c) >= 0x7F;
           });
}

bool Aleatoria(std::string_view chave) {
    constexpr std::string_view kForma = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    if (chave.size() != kForma.size())
        return false;
    for (std::size_t i = 0; i < chave.size(); ++i) {
        // A dash must stand exactly where the pattern has one, and every other place takes a
        // hexadecimal digit of either case.
        if (kForma[i] == '-' ? chave[i] != '-' : !Hexadecimal(chave[i]))
            return false;
    }
    return true;
}

}  // namespace

TPixTipoChave DetectarTipoChave(std::string_view chave) {
    if (DocumentoValido(chave, 11, kPesosCPF))
        return TPixTipoChave::tchCPF;
    if (DocumentoValido(chave, 14, kPesosCNPJ))
        return TPixTipoChave::tchCNPJ;
    if (Celular(chave))
        return TPixTipoChave::tchCelular;
    if (Aleatoria(chave))
        return TPixTipoChave::tchAleatoria;
    if (Email(chave))
        return TPixTipoChave::tchEmail;
    // Nothing is stripped beforehand, so a punctuated document such as "111.444.777-35" ends here,
    // as does one with a wrong check digit.
    return TPixTipoChave::tchNenhuma;
}

}  // namespace pix
