// Bank 653. Its check digit is modulo 10 of the nosso número alone, and neither its free field
// nor its printed nosso número carries it; the free field holds the company's code at the bank:
//
//   positions  free field (25)
//   1-5        "30000"
//   6-13       nosso número                       NN[8]
//   14-21      the company's code at the bank     EB[8]
//   22-25      "0000"
//
// Nosso número 1234567 and company code 998877 give DV 4 (modulo 10 of 01234567) and the free
// field 3000001234567009988770000. Its remittance and return files are bank 341's CNAB 400
// layout (cnab400_341.cpp) under its own code and name.
#include "campos.h"
#include "cnab400_341.h"
#include "rtl/strings.h"
#include "slips/modulos.h"
#include "slips/titulo.h"

namespace bankslips {

namespace {

class TbsBanco653 final : public BancoComCnab400Do341 {
  public:
    TbsBanco653() : BancoComCnab400Do341("653") {}

    std::string GetNomeBanco() const override { return "Banco Indusval S. A. - Voiter"; }

    std::string CalcularDigitoNossoNumero(const TbsTitulo& titulo) const override {
        return CalcularModulo10(Campo(titulo.NossoNumero, 8));
    }

    std::string GetCampoLivreCodigoBarra(const TbsTitulo& titulo) const override {
        return "30000" + Campo(titulo.NossoNumero, 8) +
               Campo(titulo.Cedente.CodigoEmpresaBanco, 8) + "0000";
    }

    void FormatarBoleto(const TbsTitulo& titulo, TextosBoleto& textos) const override {
        textos.AgenciaCodigoCedente = Campo(titulo.Cedente.ContaBancaria.CodigoAgencia, 4) + "/" +
                                      Campo(titulo.Cedente.CodigoCedente, 9) + "-" +
                                      titulo.Cedente.DigitoCodigoCedente;
        textos.NossoNumero = Campo(titulo.NossoNumero, 8);
        textos.Carteira = Campo(titulo.Carteira, 3);
        textos.EspecieDocumento = "DM";
        textos.UsoBanco = rtl::Trim(titulo.Cedente.ContaBancaria.UsoBanco);
    }
};

const RegistroBanco<TbsBanco653> kRegistro("TbsBanco653");

}  // namespace

}  // namespace bankslips
