#include "bankslips/core/conversoes.h"

#include <bit>
#include <cstring>
#include <string>

#include "rtl/exceptions.h"

namespace bankslips {

namespace {

constexpr std::size_t kMaisDigitos = 18;  // every such number fits a signed 64-bit integer

constexpr std::uint64_t kPotenciasDe10[] = {1,      10,      100,       1'000,
                                            10'000, 100'000, 1'000'000, 10'000'000};

// Eight characters as one number when all are digits, read from one word (the first character
// its lowest byte): the amounts of a return file are 13 digits each, seven a line.
bool OitoDigitos(const char* texto, std::uint64_t& valor) {
    static_assert(std::endian::native == std::endian::little);
    constexpr std::uint64_t kAltos = 0xF0F0F0F0F0F0F0F0u, kZeros = 0x3030303030303030u;
    std::uint64_t bytes;
    std::memcpy(&bytes, texto, sizeof bytes);
    // A digit is 0x30 to 0x39: its high half 3, and still 3 with 6 added.
    if ((bytes & kAltos) != kZeros || ((bytes + 0x0606060606060606u) & kAltos) != kZeros) {
        return false;
    }
    std::uint64_t v = bytes - kZeros;
    v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FFu;
    v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFFu;
    valor = (v * 10000 + (v >> 32)) & 0xFFFFFFFFu;
    return true;
}

}  // namespace

void FalhaDigito(char digito, std::string_view texto) {
    throw rtl::EConvertError("\"" + std::string(texto) + "\" não é um número: '" +
                             std::string(1, digito) + "' não é um dígito");
}

std::int64_t InteiroDeDigitos(std::string_view texto) {
    if (texto.empty() || texto.size() > kMaisDigitos) {
        throw rtl::EConvertError("\"" + std::string(texto) + "\" não é um número de 1 a " +
                                 std::to_string(kMaisDigitos) + " dígitos");
    }
    std::int64_t valor = 0;
    std::size_t i = 0;
    for (std::uint64_t oito; i + 8 <= texto.size() && OitoDigitos(texto.data() + i, oito); i += 8) {
        valor = valor * 100'000'000 + static_cast<std::int64_t>(oito);
    }
    // Fewer than eight left after a word: the word that ends with them, whose first digits are
    // read already, gives them as its last ones.
    const std::size_t restantes = texto.size() - i;
    if (restantes > 0 && restantes < 8 && i >= 8) {
        std::uint64_t oito;
        if (OitoDigitos(texto.data() + texto.size() - 8, oito)) {
            const auto potencia = kPotenciasDe10[restantes];
            return valor * static_cast<std::int64_t>(potencia) +
                   static_cast<std::int64_t>(oito % potencia);
        }
    }
    for (; i < texto.size(); ++i) {
        valor = valor * 10 + ValorDigito(texto[i], texto);
    }
    return valor;
}

int AnoDeDoisDigitos(int ano) {
    if (ano < 0 || ano > 99) {
        throw rtl::EConvertError(std::to_string(ano) + " não é um ano de dois dígitos");
    }
    return ano > 69 ? 1900 + ano : 2000 + ano;
}

}  // namespace bankslips
