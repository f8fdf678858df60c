// Bank 033. A nosso número of more than 7 characters (as stored) is taken with 12 digits, any
// other with 7; so is a beneficiary code in the printed agency text.
//
//   check digit  M11(NN[12], 9) for a long number, otherwise M11(NN[7], 9)
//
//   positions  free field (25)
//   1          "9"
//   2-8        code                 CE[7]
//   9-20       nosso número         NN[12] for a long number, otherwise "00000" + NN[7]
//   21         its check digit      DV
//   22         "0"
//   23-25      portfolio            CA[3]
//
//   printed    AG[4] + "/" + CE[9] for a code of more than 7 characters, otherwise
//              AG[4] + "/" + CE[7];  NN[12] or NN[7], then "-" + DV;  CA[3];  "DM";  UB trimmed
#include "banco.h"
#include "bankslips/core/modulos.h"
#include "campos.h"

namespace bankslips {

namespace {

bool NumeroLongo(const CamposDoTitulo& c) {
    return c.NN.Tamanho() > 7;
}

std::string NossoNumero033(const CamposDoTitulo& c) {
    return NumeroLongo(c) ? c.NN[12] : c.NN[7];
}

class TbsBanco033 final : public Banco<ClasseBanco, "033", "Santander", Arquivos::Recusa> {
  public:
    std::string CalcularDigitoNossoNumero(const TbsTitulo& titulo) const override {
        return CalcularModulo11(NossoNumero033(CamposDoTitulo(titulo)), 9);
    }

    std::string GetCampoLivreCodigoBarra(const TbsTitulo& titulo) const override {
        const CamposDoTitulo c(titulo);
        const std::string nossoNumero = NumeroLongo(c) ? c.NN[12] : "00000" + c.NN[7];
        return "9" + c.CE[7] + nossoNumero + CalcularDigitoNossoNumero(titulo) + "0" + c.CA[3];
    }

    void FormatarBoleto(const TbsTitulo& titulo, TextosBoleto& textos) const override {
        const CamposDoTitulo c(titulo);
        textos.AgenciaCodigoCedente = c.AG[4] + "/" + (c.CE.Tamanho() > 7 ? c.CE[9] : c.CE[7]);
        textos.NossoNumero = NossoNumero033(c) + "-" + CalcularDigitoNossoNumero(titulo);
        textos.Carteira = c.CA[3];
        textos.EspecieDocumento = "DM";
        textos.UsoBanco = c.UB.Aparado();
    }
};

const RegistroBanco<TbsBanco033> kRegistro("TbsBanco033");

}  // namespace

}  // namespace bankslips
