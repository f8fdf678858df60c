// The bar code of a slip: the bank's code, the currency, the due-date factor, the amount in
// cents and the bank's free field, with the general check digit after the first four. A code
// that a reader could not scan, or one that would carry another amount than the slip's, is
// refused instead of printed.
#include <algorithm>

#include "bankslips/core/despacho_bancos.h"
#include "bankslips/core/erro_boleto.h"
#include "bankslips/core/modulos.h"
#include "bankslips/core/textos.h"
#include "bankslips/core/titulo.h"
#include "bankslips/core/valores.h"
#include "rtl/ascii.h"

namespace bankslips {

namespace {

constexpr std::size_t kDigitosValor = 10;
constexpr std::int64_t kCentavosQueNaoCabem = 10'000'000'000;  // 100.000.000,00
constexpr std::size_t kTamanhoCampoLivre = 25;
constexpr std::size_t kTamanhoCodigo = 44;

// The amount in cents as the bar code's ten digits.
std::string DigitosDoValor(rtl::Currency valor, const std::string& banco) {
    std::int64_t centavos = CentavosDe(valor);
    if (centavos < 0 || centavos >= kCentavosQueNaoCabem) {
        throw EBoleto(PreencheMensagem(
            "O valor %s não cabe no código de barras do banco %s, que vai de 0,00 a "
            "99.999.999,99",
            {TextoValor(valor), banco}));
    }
    std::string digitos(kDigitosValor, '0');
    for (auto d = digitos.rbegin(); centavos > 0; ++d, centavos /= 10) {
        *d = static_cast<char>('0' + centavos % 10);
    }
    return digitos;
}

// Modulo 11 with base 9, where 0 becomes 1: a remainder of 0 or 1 gives 1, any other 11 - r.
std::string DigitoGeral(const std::string& parcial) {
    const std::string digito = CalcularModulo11(parcial, 9);
    return digito == "0" ? "1" : digito;
}

// The characters of a UTF-8 text: its bytes that do not continue a character.
std::size_t Caracteres(const std::string& texto) {
    return std::count_if(texto.begin(), texto.end(),
                         [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

bool SoDigitos(const std::string& texto) {
    return std::all_of(texto.begin(), texto.end(), rtl::ascii::IsDigit);
}

}  // namespace

TbsCobCodBar TbsTitulo::CodigoBarra() {
    const std::string codigoBanco = CodigoBancoDoTitulo(*this);
    const std::string banco = CodigoBancoMapeado(codigoBanco);
    const std::string fator = FormatarCampo(CalcularFatorVencimento(DataVencimento), 4, false, '0');
    const std::string valor = DigitosDoValor(ValorDocumento, banco);
    const std::string campoLivre = CampoLivreDe(*this);
    const std::size_t tamanhoCampoLivre = Caracteres(campoLivre);
    if (tamanhoCampoLivre != kTamanhoCampoLivre) {
        throw EBoleto(PreencheMensagem(
            "O campo livre do código de barras do banco %s tem %s caracteres em vez de 25: "
            "\"%s\"",
            {banco, std::to_string(tamanhoCampoLivre), campoLivre}));
    }
    TbsCobCodBar codigoBarra;
    std::string& codigo = codigoBarra.Codigo;
    codigo.reserve(kTamanhoCodigo);
    codigo.append(banco).append("9").append(fator).append(valor).append(campoLivre);
    if (codigo.size() != kTamanhoCodigo - 1 || !SoDigitos(codigo)) {
        throw EBoleto(PreencheMensagem(
            "O código de barras do banco %s teria caracteres que não são dígitos: \"%s\"",
            {banco, codigo}));
    }
    codigo.insert(4, DigitoGeral(codigo));
    ChaveASBACE = codigoBanco == "021" ? campoLivre : "";
    return codigoBarra;
}

}  // namespace bankslips
