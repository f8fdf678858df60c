#include "slips/conversoes.h"

#include <string>

#include "rtl/exceptions.h"

namespace bankslips {

namespace {

constexpr std::size_t kMaisDigitos = 18;  // every such number fits a signed 64-bit integer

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
    for (const char c : texto) {
        valor = valor * 10 + ValorDigito(c, texto);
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
