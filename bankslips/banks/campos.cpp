// Characters are counted as the texts hold them, in UTF-8: "first 2 characters" of "ÁB12" is
// "ÁB", three bytes.
#include "campos.h"

#include <algorithm>

#include "bankslips/core/titulo.h"
#include "rtl/strings.h"
#include "rtl/unicode.h"

namespace bankslips {

namespace {

// A UTF-8 byte of the form 10xxxxxx belongs to the character before it: of the two bytes of "Á",
// C3 81, only 81 matches.
bool ContinuaCaractere(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The byte where the character after the first `k` begins, or the text's size.
std::size_t InicioDoCaractere(std::string_view texto, std::size_t k) {
    std::size_t byte = 0;
    for (std::size_t lidos = 0; byte < texto.size() && lidos < k; ++lidos) {
        ++byte;
        // Steps over the rest of a multi-byte character, so a cut never splits one: in "ÁB12" with
        // k = 2, byte goes from 0 to 2, then 3. The size check also ends it on a sequence cut
        // short.
        while (byte < texto.size() && ContinuaCaractere(texto[byte])) {
            ++byte;
        }
    }
    return byte;
}

}  // namespace

std::string CampoDoTitulo::Aparado() const {
    return rtl::Trim(texto_);
}

CampoDoTitulo CampoDoTitulo::Caracteres(std::size_t de, std::size_t ate) const {
    // Primeiros(0) arrives here as 1 to 0 and gets an empty field; a `de` of 0 would wrap around
    // in `de - 1`.
    if (de < 1 || ate < de) {
        return CampoDoTitulo();
    }
    // Both ends stop at the text's size, so a short text gives what it has: characters 3 to 8 of
    // "1234567" are "34567", and a start past the end gives an empty field.
    const std::size_t inicio = InicioDoCaractere(texto_, de - 1);
    const std::size_t fim = InicioDoCaractere(texto_, ate);
    return CampoDoTitulo(texto_.substr(inicio, fim - inicio));
}

CampoDoTitulo CampoDoTitulo::SemUltimos(std::size_t k) const {
    const std::size_t tamanho = Tamanho();
    // Sizes are unsigned, so a text of k characters or fewer must give 0 here, not a wrapped
    // difference.
    return Primeiros(tamanho > k ? tamanho - k : 0);
}

std::size_t CampoDoTitulo::Tamanho() const {
    return rtl::Utf8Length(texto_);
}

// Members are initialised in the order the struct declares them; `w` reads CE, so it must stay
// declared after it. A code of 5 characters gives w = 7, one of 9 gives 9.
CamposDoTitulo::CamposDoTitulo(const TbsTitulo& titulo)
    : AG(titulo.Cedente.ContaBancaria.CodigoAgencia),
      DAG(titulo.Cedente.ContaBancaria.DigitoAgencia),
      PA(titulo.Cedente.ContaBancaria.PostoAgencia),
      CC(titulo.Cedente.ContaBancaria.NumeroConta),
      DCC(titulo.Cedente.ContaBancaria.DigitoConta),
      TC(titulo.Cedente.ContaBancaria.TipoConta),
      TCT(titulo.Cedente.ContaBancaria.TipoContrato),
      NCT(titulo.Cedente.ContaBancaria.NumeroContrato),
      DCT(titulo.Cedente.ContaBancaria.DigitoContrato),
      BC(titulo.Cedente.ContaBancaria.BancoCorrespondente),
      AGC(titulo.Cedente.ContaBancaria.CodigoAgenciaCorrespondente),
      UB(titulo.Cedente.ContaBancaria.UsoBanco),
      CV(titulo.Cedente.CodigoConvenio),
      CE(titulo.Cedente.CodigoCedente),
      DCE(titulo.Cedente.DigitoCodigoCedente),
      EB(titulo.Cedente.CodigoEmpresaBanco),
      NN(titulo.NossoNumero),
      CA(titulo.Carteira),
      PC(titulo.Parcela),
      DJ(titulo.DataJuliana),
      w(static_cast<int>(std::max<std::size_t>(7, CE.Tamanho()))) {}

}  // namespace bankslips
