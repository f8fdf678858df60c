// Exact decimal arithmetic for money, on a 128-bit count of decimal units.
#include "rtl/decimal_exato.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "rtl/ascii.h"
#include "rtl/exceptions.h"

namespace rtl {

namespace {

[[noreturn]] void ForaDoLimite() {
    throw EOverflow("Valor fora do limite de cálculo.");
}

// The builtin reports an overflow instead of wrapping, so a product too large for 128 bits throws
// EOverflow rather than giving a wrong amount.
Inteiro128 Multiplica(Inteiro128 a, Inteiro128 b) {
    Inteiro128 produto = 0;
    if (__builtin_mul_overflow(a, b, &produto))
        ForaDoLimite();
    return produto;
}

Inteiro128 Soma(Inteiro128 a, Inteiro128 b) {
    Inteiro128 soma = 0;
    if (__builtin_add_overflow(a, b, &soma))
        ForaDoLimite();
    return soma;
}

// An exponent of zero or less gives 1. The largest power that fits is 10^38; from 39 on Multiplica
// throws.
Inteiro128 PotenciaDeDez(int expoente) {
    Inteiro128 potencia = 1;
    for (int i = 0; i < expoente; ++i)
        potencia = Multiplica(potencia, 10);
    return potencia;
}

// The whole quotient, its half away from zero or to the even quotient.
Inteiro128 DivideArredondando(Inteiro128 numerador, Inteiro128 denominador,
                              Desempate desempate = Desempate::AfastaDoZero) {
    // Works on magnitudes and puts the sign back at the end, so both signs round alike: -7 / 2 has
    // quotient 3 and a tie, and becomes -4. The denominator must not be zero.
    const bool negativo = (numerador < 0) != (denominador < 0);
    const Inteiro128 n = numerador < 0 ? -numerador : numerador;
    const Inteiro128 d = denominador < 0 ? -denominador : denominador;
    Inteiro128 quociente = n / d;
    const Inteiro128 resto = n % d;
    // Comparing the remainder with what is missing to the next whole avoids doubling it, which
    // could overflow. For ties to even, 5 / 2 stays 2 and 7 / 2 goes to 4.
    const Inteiro128 falta = d - resto;
    if (resto > falta ||
        (resto == falta && (desempate == Desempate::AfastaDoZero || quociente % 2 != 0)))
        ++quociente;
    return negativo ? -quociente : quociente;
}

}  // namespace

DecimalExato::DecimalExato(Inteiro128 mantissa, int casas) : mantissa_(mantissa), casas_(casas) {
    Normaliza();
}

// The shortest text that reads back as the same double is the decimal the double stands for.
DecimalExato::DecimalExato(double valor) {
    if (!std::isfinite(valor))
        ForaDoLimite();
    char texto[64];
    const auto fim =
        std::to_chars(texto, texto + sizeof texto, valor, std::chars_format::scientific);
    const std::string escrito(texto, fim.ptr);
    const std::size_t e = escrito.find('e');
    bool negativo = false;
    int casas = 0;
    bool depoisDoPonto = false;
    for (std::size_t i = 0; i < e; ++i) {
        const char c = escrito[i];
        if (c == '-') {
            negativo = true;
        } else if (c == '.') {
            depoisDoPonto = true;
        } else if (ascii::IsDigit(c)) {
            // The mantissa is gathered without its sign, which is applied once after the loop.
            mantissa_ = Soma(Multiplica(mantissa_, 10), c - '0');
            if (depoisDoPonto)
                ++casas;
        }
    }
    // The exponent moves the point: 12.5 is written 1.25e+01, so two places less 1 leave mantissa
    // 125 with one place.
    casas -= std::stoi(escrito.substr(e + 1));
    // Places left negative are multiplied into the mantissa: 1e20 becomes 10^20 with no places,
    // while 1e39 no longer fits and throws.
    if (casas < 0) {
        mantissa_ = Multiplica(mantissa_, PotenciaDeDez(-casas));
        casas = 0;
    }
    mantissa_ = negativo ? -mantissa_ : mantissa_;
    casas_ = casas;
    Normaliza();
}

// Trailing zeros go only while there are decimal places to give up: 1250 with two places becomes
// 125 with one, but the integer 1200 stays whole. Short mantissas leave more room before later
// products overflow.
void DecimalExato::Normaliza() {
    if (mantissa_ == 0) {
        casas_ = 0;
        return;
    }
    while (casas_ > 0 && mantissa_ % 10 == 0) {
        mantissa_ /= 10;
        --casas_;
    }
}

// The nearest double to the decimal, as the database's NUMBER keeps it.
double DecimalExato::ToDouble() const {
    const bool negativo = mantissa_ < 0;
    Natural128 resto =
        negativo ? -static_cast<Natural128>(mantissa_) : static_cast<Natural128>(mantissa_);
    std::string digitos;
    // The body runs at least once so that zero still yields a digit.
    do {
        digitos.insert(digitos.begin(), static_cast<char>('0' + static_cast<int>(resto % 10)));
        resto /= 10;
    } while (resto != 0);
    // Writing the mantissa and the power of ten as one text, 12.5 as "125e-1", lets from_chars
    // round just once; dividing two doubles could round more often.
    const std::string texto = (negativo ? "-" : "") + digitos + "e-" + std::to_string(casas_);
    double valor = 0;
    std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    return valor;
}

// Places may only grow: for fewer than a has, the power would be 1 and the value would change. The
// fields are set directly because the other constructor would strip the zeros just added.
DecimalExato DecimalExato::Alinhado(const DecimalExato& a, int casas) {
    DecimalExato alinhado;
    alinhado.mantissa_ = Multiplica(a.mantissa_, PotenciaDeDez(casas - a.casas_));
    alinhado.casas_ = casas;
    return alinhado;
}

DecimalExato operator+(const DecimalExato& a, const DecimalExato& b) {
    // 1.5 + 0.25 is added as 150 + 25 at two places. Operands with places far apart can throw
    // here, since the alignment needs a large power of ten.
    const int casas = std::max(a.casas_, b.casas_);
    return DecimalExato(Soma(DecimalExato::Alinhado(a, casas).mantissa_,
                             DecimalExato::Alinhado(b, casas).mantissa_),
                        casas);
}

DecimalExato operator-(const DecimalExato& a, const DecimalExato& b) {
    return a + DecimalExato(-b.mantissa_, b.casas_);
}

DecimalExato operator*(const DecimalExato& a, const DecimalExato& b) {
    return DecimalExato(Multiplica(a.mantissa_, b.mantissa_), a.casas_ + b.casas_);
}

DecimalExato DecimalExato::Percentual(const DecimalExato& p) const {
    const DecimalExato produto = *this * p;
    // Two more places divide by 100 exactly: 10 percent of 49.90 is 499, which becomes 4.99.
    return DecimalExato(produto.mantissa_, produto.casas_ + 2);
}

DecimalExato DecimalExato::Arredondado(int casas, Desempate desempate) const {
    // Rounding does not pad: a value with fewer places is returned as it is. Otherwise 3.345 to
    // two places divides 3345 by 10, giving 3.35, or 3.34 for ties to even.
    if (casas_ <= casas)
        return *this;
    return DecimalExato(DivideArredondando(mantissa_, PotenciaDeDez(casas_ - casas), desempate),
                        casas);
}

// a / b = (ma / mb) x 10^(cb - ca): scaled by 10^casas, one whole division of the mantissas.
DecimalExato DecimalExato::Dividido(const DecimalExato& divisor, int casas) const {
    if (divisor.Zero())
        throw EZeroDivide("Divisão por zero.");
    // 10 / 3 to two places has scale 2 and divides 1000 by 3, giving 3.33. When the scale is
    // negative the divisor grows instead, so no digit is lost before the one rounding: 1.2345 / 2
    // divides 12345 by 200, giving 0.62.
    const int escala = divisor.casas_ + casas - casas_;
    const Inteiro128 numerador =
        escala >= 0 ? Multiplica(mantissa_, PotenciaDeDez(escala)) : mantissa_;
    const Inteiro128 denominador =
        escala >= 0 ? divisor.mantissa_ : Multiplica(divisor.mantissa_, PotenciaDeDez(-escala));
    return DecimalExato(DivideArredondando(numerador, denominador), casas);
}

}  // namespace rtl
