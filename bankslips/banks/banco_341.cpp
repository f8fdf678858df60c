// Bank 341. Its check digit is modulo 10 of agency, account, portfolio and nosso número; the
// free field repeats the agency and account with a digit of their own:
//
//   positions  free field (25)
//   1-3        portfolio                         CA[3]
//   4-11       nosso número                      NN[8]
//   12         its check digit                   DV
//   13-16      agency                            AG[4]
//   17-21      account                           CC[5]
//   22         modulo 10 of agency and account   M10(AG[4] + CC[5])
//   23-25      "000"
//
// Agency 1234, account 54321, portfolio 157, nosso número 123: DV 1, free field
// 1570000012311234543211000, printed nosso número 157/00000123-1.
#include "campos.h"
#include "rtl/strings.h"
#include "slips/modulos.h"
#include "slips/registro_bancos.h"
#include "slips/titulo.h"

namespace bankslips {

namespace {

// AG[4], CC[5], CA[3] and NN[8] of a slip.
struct Campos341 {
    explicit Campos341(const TbsTitulo& titulo)
        : agencia(Campo(titulo.Cedente.ContaBancaria.CodigoAgencia, 4)),
          conta(Campo(titulo.Cedente.ContaBancaria.NumeroConta, 5)),
          carteira(Campo(titulo.Carteira, 3)),
          nossoNumero(Campo(titulo.NossoNumero, 8)) {}

    std::string DigitoNossoNumero() const {
        return CalcularModulo10(agencia + conta + carteira + nossoNumero);
    }

    std::string agencia, conta, carteira, nossoNumero;
};

class TbsBanco341 final : public ClasseBanco {
  public:
    std::string GetNomeBanco() const override { return "Banco Itaú S.A."; }

    std::string CalcularDigitoNossoNumero(const TbsTitulo& titulo) const override {
        return Campos341(titulo).DigitoNossoNumero();
    }

    std::string GetCampoLivreCodigoBarra(const TbsTitulo& titulo) const override {
        const Campos341 c(titulo);
        const std::string agenciaConta = c.agencia + c.conta;
        return c.carteira + c.nossoNumero + c.DigitoNossoNumero() + agenciaConta +
               CalcularModulo10(agenciaConta) + "000";
    }

    void FormatarBoleto(const TbsTitulo& titulo, TextosBoleto& textos) const override {
        const Campos341 c(titulo);
        textos.AgenciaCodigoCedente = c.agencia + "/" + Campo(titulo.Cedente.CodigoCedente, 5) +
                                      "-" + titulo.Cedente.DigitoCodigoCedente;
        textos.NossoNumero = c.carteira + "/" + c.nossoNumero + "-" + c.DigitoNossoNumero();
        textos.Carteira = c.carteira;
        textos.EspecieDocumento = "DM";
        textos.UsoBanco = rtl::Trim(titulo.Cedente.ContaBancaria.UsoBanco);
    }
};

const RegistroBanco<TbsBanco341> kRegistro("TbsBanco341");

}  // namespace

}  // namespace bankslips
