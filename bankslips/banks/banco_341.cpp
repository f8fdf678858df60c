// Bank 341. Its check digit is modulo 10 of agency, account, portfolio and nosso número; the
// free field repeats the agency and account with a digit of their own:
//
//   check digit  M10(AG[4] + CC[5] + CA[3] + NN[8])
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
//   printed    AG[4] + "/" + CE[5] + "-" + DCE;  CA[3] + "/" + NN[8] + "-" + DV;  CA[3];  "DM";
//              UB trimmed
//
// Agency 1234, account 54321, portfolio 157, nosso número 123: DV 1, free field
// 1570000012311234543211000, printed nosso número 157/00000123-1. Its remittance and return files
// are the CNAB 400 layout of cnab400_341.cpp.
#include "banco.h"
#include "bankslips/core/modulos.h"
#include "campos.h"
#include "cnab400_341.h"

namespace bankslips {

namespace {

// M10(AG[4] + CC[5] + CA[3] + NN[8]), of the agency and account and of the portfolio and nosso
// número.
std::string DigitoNossoNumero(const std::string& agenciaConta, const std::string& carteiraNosso) {
    std::string digitos = agenciaConta;
    return CalcularModulo10(digitos.append(carteiraNosso));
}

class TbsBanco341 final
    : public ComCnab400Do341<Banco<ClasseBanco, "341", "Banco Itaú S.A.", Arquivos::DoBanco>> {
  public:
    std::string CalcularDigitoNossoNumero(const TbsTitulo& titulo) const override {
        const CamposDoTitulo c(titulo);
        return DigitoNossoNumero(c.AG[4] + c.CC[5], c.CA[3] + c.NN[8]);
    }

    // Each field fitted once, for the free field and the digit it holds.
    std::string GetCampoLivreCodigoBarra(const TbsTitulo& titulo) const override {
        const CamposDoTitulo c(titulo);
        const std::string agenciaConta = c.AG[4] + c.CC[5];
        std::string campoLivre = c.CA[3] + c.NN[8];
        const std::string digito = DigitoNossoNumero(agenciaConta, campoLivre);
        return campoLivre.append(digito)
            .append(agenciaConta)
            .append(CalcularModulo10(agenciaConta))
            .append("000");
    }

    void FormatarBoleto(const TbsTitulo& titulo, TextosBoleto& textos) const override {
        const CamposDoTitulo c(titulo);
        textos.AgenciaCodigoCedente = c.AG[4] + "/" + c.CE[5] + "-" + c.DCE;
        textos.NossoNumero = c.CA[3] + "/" + c.NN[8] + "-" + CalcularDigitoNossoNumero(titulo);
        textos.Carteira = c.CA[3];
        textos.EspecieDocumento = "DM";
        textos.UsoBanco = c.UB.Aparado();
    }
};

const RegistroBanco<TbsBanco341> kRegistro("TbsBanco341");

}  // namespace

}  // namespace bankslips
