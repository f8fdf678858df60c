// The weighted sums behind the check digits. The due-date factor counts whole days: the time of
// day of a due date is dropped, as its day is what the bank reads.
#include "bankslips/core/modulos.h"

#include <array>

#include "bankslips/core/conversoes.h"
#include "bankslips/core/erro_boleto.h"
#include "rtl/date_format.h"

namespace bankslips {

namespace {

// The sum of each digit times its weight, the weights 2, 3, ..., base, 2, ... from the right.
int SomaModulo11(std::string_view texto, int base) {
    if (base < 2) {
        throw EBoleto("O módulo 11 precisa de uma base de 2 ou mais, não " + std::to_string(base));
    }
    int soma = 0;
    int peso = 2;
    for (std::size_t i = texto.size(); i-- > 0;) {
        soma += ValorDigito(texto[i], texto) * peso;
        peso = peso == base ? 2 : peso + 1;
    }
    return soma;
}

constexpr std::array<int, 21> kPesos1973 = {0, 1, 9, 7, 3, 1, 9, 7, 3, 1, 9,
                                            7, 3, 1, 9, 7, 3, 1, 9, 7, 3};

constexpr long kDiasPorCiclo = 9000;  // the factors 1000 to 9999

std::string Digito(int digito) {
    return std::string(1, static_cast<char>('0' + digito));
}

}  // namespace

std::string CalcularModulo10(std::string_view texto) {
    // The digits of twice each digit, summed: 2 x 7 = 14 counts 5.
    constexpr int kDobroSomado[10] = {0, 2, 4, 6, 8, 1, 3, 5, 7, 9};
    // Two digits a turn from the right, the one that weighs 2 first, so no turn asks which
    // weight is next.
    int soma = 0;
    std::size_t i = texto.size();
    for (; i >= 2; i -= 2) {
        soma += kDobroSomado[ValorDigito(texto[i - 1], texto)];
        soma += ValorDigito(texto[i - 2], texto);
    }
    if (i == 1) {
        soma += kDobroSomado[ValorDigito(texto[0], texto)];
    }
    return Digito((10 - soma % 10) % 10);
}

std::string CalcularModulo11(std::string_view texto, int base, bool resto) {
    const int r = SomaModulo11(texto, base) % 11;
    if (resto) {
        return std::to_string(r);
    }
    return Digito(r <= 1 ? 0 : 11 - r);
}

std::string CalcularModulo11Alternativo(std::string_view texto, int base, bool resto) {
    const int r = SomaModulo11(texto, base) % 11;
    if (resto) {
        return std::to_string(r);
    }
    return Digito(r == 0 ? 1 : r == 1 ? 0 : 11 - r);
}

std::string CalcularModulo11Peso9(std::string_view texto) {
    return CalcularModulo11(texto, 9);
}

std::string CalcularModulo10Pesos1973(std::string_view texto) {
    if (texto.size() > kPesos1973.size()) {
        throw EBoleto("O módulo 10 de pesos 1973 lê no máximo 21 dígitos: \"" + std::string(texto) +
                      "\" tem " + std::to_string(texto.size()));
    }
    int soma = 0;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        soma += ValorDigito(texto[i], texto) * kPesos1973[i];
    }
    return Digito(soma % 10);
}

std::string CalcularFatorVencimento(rtl::TDateTime vencimento) {
    static const rtl::TDateTime kBaseFator = rtl::EncodeDate(1997, 10, 7);
    static const rtl::TDateTime kReinicioFator = rtl::EncodeDate(2025, 2, 22);
    const rtl::TDateTime dia = rtl::DateOf(vencimento);
    if (dia == 0) {
        return "0";
    }
    if (dia >= kReinicioFator) {
        return std::to_string(1000 + static_cast<long>(dia - kReinicioFator) % kDiasPorCiclo);
    }
    if (dia < kBaseFator) {
        throw EBoleto("O vencimento " + rtl::FormatDateTime("dd/mm/yyyy", dia) +
                      " é anterior a 07/10/1997, a base do fator de vencimento");
    }
    return std::to_string(static_cast<long>(dia - kBaseFator));
}

}  // namespace bankslips
