// Bank 409. Its free field carries the due date and two digits: the nosso número's, and one of
// "1", the number and that digit.
//
//   check digit  d = M11(NN[10], 9)
//
//   positions  free field (25)
//   1-2        "04"
//   3-8        the slip's due date         DataVencimento as yymmdd
//   9-12       agency                      AG[4]
//   13         its digit                   DAG[1]
//   14-23      nosso número                NN[10]
//   24         its check digit             d
//   25         the digit of both           M11("1" + NN[10] + d, 9)
//
//   printed    AG[4, blanks] + "-" + DAG[1] + "/" + CE[6] + "-" + DCE[1];  "1/" + NN[10] + DV +
//              "/" + M11("1" + NN[10] + DV, 9);  CA[3, left];  "DM";  UB trimmed
#include "banco.h"
#include "bankslips/core/modulos.h"
#include "bankslips/core/titulo.h"
#include "campos.h"
#include "rtl/date_format.h"

namespace bankslips {

namespace {

std::string DigitoDeAmbos(const CamposDoTitulo& c, const std::string& dv) {
    return CalcularModulo11("1" + c.NN[10] + dv, 9);
}

class TbsBanco409 final : public Banco<ClasseBanco, "409", "UNIBANCO", Arquivos::Recusa> {
  public:
    std::string CalcularDigitoNossoNumero(const TbsTitulo& titulo) const override {
        return CalcularModulo11(CamposDoTitulo(titulo).NN[10], 9);
    }

    std::string GetCampoLivreCodigoBarra(const TbsTitulo& titulo) const override {
        const CamposDoTitulo c(titulo);
        const std::string dv = CalcularDigitoNossoNumero(titulo);
        return "04" + rtl::FormatDateTime("yymmdd", titulo.DataVencimento) + c.AG[4] + c.DAG[1] +
               c.NN[10] + dv + DigitoDeAmbos(c, dv);
    }

    void FormatarBoleto(const TbsTitulo& titulo, TextosBoleto& textos) const override {
        const CamposDoTitulo c(titulo);
        const std::string dv = CalcularDigitoNossoNumero(titulo);
        textos.AgenciaCodigoCedente =
            c.AG.Brancos(4) + "-" + c.DAG[1] + "/" + c.CE[6] + "-" + c.DCE[1];
        textos.NossoNumero = "1/" + c.NN[10] + dv + "/" + DigitoDeAmbos(c, dv);
        textos.Carteira = c.CA.Esquerda(3);
        textos.EspecieDocumento = "DM";
        textos.UsoBanco = c.UB.Aparado();
    }
};

const RegistroBanco<TbsBanco409> kRegistro("TbsBanco409");

}  // namespace

}  // namespace bankslips
