// Bank 453. Its check digit weighs the agency, the contract and the number by 0, 1, 9, 7, 3, 1,
// 9, 7, 3, ... from the left (CalcularModulo10Pesos1973) and takes the complement to 10.
//
//   check digit  d = W1973(AG[4] + TCT[2] + NCT[7] + DCT[1] + NN[7]) over 21 digits; DV is 0 when d
//                is 0, otherwise 10 - d
//
//   positions  free field (25)
//   1          "0"
//   2-4        agency              AG[3]
//   5-6        contract type       TCT[2]
//   7-13       contract            NCT[7]
//   14         its digit           DCT[1]
//   15-21      nosso número        NN[7]
//   22         its check digit     DV[1]
//   23-25      "000"
//
//   printed    AG[4] + " " + TC[2] + "." + CC[7] + "-" + DCC;  NN[7] + "-" + DV;  "CV";  "DM";
//              UB[10]
//
// Agency 1234, contract type 12, contract 1234567, its digit 1, nosso número 7654321: d is 5 and
// DV 5.
#include "banco.h"
#include "bankslips/core/conversoes.h"
#include "bankslips/core/modulos.h"
#include "campos.h"

namespace bankslips {

namespace {

class TbsBanco453 final : public Banco<ClasseBanco, "453", "BANCO RURAL", Arquivos::Recusa> {
  public:
    std::string CalcularDigitoNossoNumero(const TbsTitulo& titulo) const override {
        const CamposDoTitulo c(titulo);
        const std::string d =
            CalcularModulo10Pesos1973(c.AG[4] + c.TCT[2] + c.NCT[7] + c.DCT[1] + c.NN[7]);
        const int soma = ValorDigito(d[0], d);
        return std::to_string(soma == 0 ? 0 : 10 - soma);
    }

    std::string GetCampoLivreCodigoBarra(const TbsTitulo& titulo) const override {
        const CamposDoTitulo c(titulo);
        return "0" + c.AG[3] + c.TCT[2] + c.NCT[7] + c.DCT[1] + c.NN[7] +
               Campo(CalcularDigitoNossoNumero(titulo), 1) + "000";
    }

    void FormatarBoleto(const TbsTitulo& titulo, TextosBoleto& textos) const override {
        const CamposDoTitulo c(titulo);
        textos.AgenciaCodigoCedente = c.AG[4] + " " + c.TC[2] + "." + c.CC[7] + "-" + c.DCC;
        textos.NossoNumero = c.NN[7] + "-" + CalcularDigitoNossoNumero(titulo);
        textos.Carteira = "CV";
        textos.EspecieDocumento = "DM";
        textos.UsoBanco = c.UB[10];
    }
};

const RegistroBanco<TbsBanco453> kRegistro("TbsBanco453");

}  // namespace

}  // namespace bankslips
