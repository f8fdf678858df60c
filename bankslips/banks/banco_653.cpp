// Bank 653. Its check digit is modulo 10 of the nosso número alone, and neither its free field
// nor its printed nosso número carries it; the free field holds the company's code at the bank:
//
//   check digit  M10(NN[8])
//
//   positions  free field (25)
//   1-5        "30000"
//   6-13       nosso número                       NN[8]
//   14-21      the company's code at the bank     EB[8]
//   22-25      "0000"
//
//   printed    AG[4] + "/" + CE[9] + "-" + DCE;  NN[8];  CA[3];  "DM";  UB trimmed
//
// Nosso número 1234567 and company code 998877 give DV 4 (modulo 10 of 01234567) and the free
// field 3000001234567009988770000. Its remittance and return files are bank 341's CNAB 400
// layout (cnab400_341.cpp) under its own code and name.
#include "banco.h"
#include "bankslips/core/modulos.h"
#include "campos.h"
#include "cnab400_341.h"

namespace bankslips {

namespace {

class TbsBanco653 final
    : public ComCnab400Do341<
          Banco<ClasseBanco, "653", "Banco Indusval S. A. - Voiter", Arquivos::DoBanco>> {
  public:
    std::string CalcularDigitoNossoNumero(const TbsTitulo& titulo) const override {
        return CalcularModulo10(CamposDoTitulo(titulo).NN[8]);
    }

    std::string GetCampoLivreCodigoBarra(const TbsTitulo& titulo) const override {
        const CamposDoTitulo c(titulo);
        return "30000" + c.NN[8] + c.EB[8] + "0000";
    }

    void FormatarBoleto(const TbsTitulo& titulo, TextosBoleto& textos) const override {
        const CamposDoTitulo c(titulo);
        textos.AgenciaCodigoCedente = c.AG[4] + "/" + c.CE[9] + "-" + c.DCE;
        textos.NossoNumero = c.NN[8];
        textos.Carteira = c.CA[3];
        textos.EspecieDocumento = "DM";
        textos.UsoBanco = c.UB.Aparado();
    }
};

const RegistroBanco<TbsBanco653> kRegistro("TbsBanco653");

}  // namespace

}  // namespace bankslips
