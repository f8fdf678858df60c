// Bank 021. Its nosso número has two check digits, and its free field is a key of 23 characters
// followed by two digits of its own, which the bar code also keeps as the slip's ChaveASBACE.
//
//   check digit  d1 + d2: d1 = M11(NN[8], 9); d2 = M11(NN[8] + d1, 10)
//
//   positions  free field (25)
//   1-8        nosso número                       NN[8]
//   9-19       account and its digit              (first 11 characters of CC + DCC)[11]
//   20         "4"
//   21-23      "021"
//   24-25      the key's two digits, below
//
//   printed    AG[4] + "/" + CE[11] + "-" + DCE;  NN[8] + "-" + DV (two digits);  CA[2];  "DM";
//              UB trimmed
//
// Nosso número 123: DV 60. The key 00000004000123456784021 has the digits 18: its modulo 10 is
// 0, whose base-7 remainder is 1, so the first digit steps to 1.
#include "banco.h"
#include "bankslips/core/conversoes.h"
#include "bankslips/core/modulos.h"
#include "campos.h"

namespace bankslips {

namespace {

int RestoBase7(const std::string& chave, int primeiro) {
    return std::stoi(CalcularModulo11(chave + std::to_string(primeiro), 7, true));
}

// d1 = M10 of the key; while the base-7 remainder r of the key and d1 is 1, d1 steps by one (9
// to 0); d2 = 0 for r = 0, else 11 - r. Stepping d1 adds 2 to the sum, so a remainder of 1 comes
// back for no other d1 and one step is the most there is.
std::string DigitosDaChave(const std::string& chave) {
    const std::string modulo10 = CalcularModulo10(chave);
    int primeiro = ValorDigito(modulo10[0], modulo10);
    int resto = RestoBase7(chave, primeiro);
    while (resto == 1) {
        primeiro = (primeiro + 1) % 10;
        resto = RestoBase7(chave, primeiro);
    }
    return std::to_string(primeiro) + std::to_string(resto == 0 ? 0 : 11 - resto);
}

class TbsBanco021 final : public Banco<ClasseBanco, "021", "BANESTES", Arquivos::Recusa> {
  public:
    std::string CalcularDigitoNossoNumero(const TbsTitulo& titulo) const override {
        const std::string nossoNumero = CamposDoTitulo(titulo).NN[8];
        const std::string primeiro = CalcularModulo11(nossoNumero, 9);
        return primeiro + CalcularModulo11(nossoNumero + primeiro, 10);
    }

    std::string GetCampoLivreCodigoBarra(const TbsTitulo& titulo) const override {
        const CamposDoTitulo c(titulo);
        const std::string contaEDigito = c.CC + c.DCC.Texto();
        const std::string chave =
            c.NN[8] + CampoDoTitulo(contaEDigito).Primeiros(11)[11] + "4" + "021";
        return chave + DigitosDaChave(chave);
    }

    void FormatarBoleto(const TbsTitulo& titulo, TextosBoleto& textos) const override {
        const CamposDoTitulo c(titulo);
        textos.AgenciaCodigoCedente = c.AG[4] + "/" + c.CE[11] + "-" + c.DCE;
        textos.NossoNumero = c.NN[8] + "-" + CalcularDigitoNossoNumero(titulo);
        textos.Carteira = c.CA[2];
        textos.EspecieDocumento = "DM";
        textos.UsoBanco = c.UB.Aparado();
    }
};

const RegistroBanco<TbsBanco021> kRegistro("TbsBanco021");

}  // namespace

}  // namespace bankslips
