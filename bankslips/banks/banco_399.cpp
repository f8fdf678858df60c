// Bank 399, registered (CobrancaRegistrada not 0) and unregistered (0). An unregistered slip
// carries the beneficiary code, the number without its last three characters and the Julian
// date the caller set (no rule computes it), and its printed texts stay as the layout filled
// them: the layout for unregistered slips prints the code alone and the number without a digit.
//
//   check digit  registered: M11(NN[10], 7); unregistered: M11(NN as stored, 9)
//
//   positions  registered free field (25)        positions  unregistered free field (25)
//   1-10       nosso número    NN[10]            1-7        code          CE[7]
//   11         its digit       M11(NN[10], 7)    8-20       (NN without its last 3
//   12-15      agency          AG[4]                        characters)[13]
//   16-22      account, below                    21-24      Julian date   DJ[4]
//   23-25      "001"                             25         "2"
//
//   account    BC "637", DCC of one character:   CC[6] + DCC as stored
//              BC "637", any other DCC:          CC[5] + DCC as stored
//              any other BC:                     CC[5] + DCC[2]
//
//   printed    document kind empty, always. With CobrancaRegistrada 1: AG[4] + "/" + CC[6] +
//              "-" + DCC as stored for BC "637" and a DCC of one character, otherwise AG[4] + "/"
//              + CC[5] + "-" + DCC[2];  NN[10] + "-" + DV;  the portfolio as it came;  UB
//              trimmed. With any other value the four stay as they came.
//
// BC "637" with a DCC of other than one or two characters gives an account of another width;
// the bar code refuses the free field that is not 25 characters.
#include "banco.h"
#include "bankslips/core/modulos.h"
#include "bankslips/core/titulo.h"
#include "campos.h"

namespace bankslips {

namespace {

bool ContaDe637ComUmDigito(const CamposDoTitulo& c) {
    return c.BC == "637" && c.DCC.Tamanho() == 1;
}

std::string ContaDoCampoLivre(const CamposDoTitulo& c) {
    if (ContaDe637ComUmDigito(c)) {
        return c.CC[6] + c.DCC;
    }
    if (c.BC == "637") {
        return c.CC[5] + c.DCC;
    }
    return c.CC[5] + c.DCC[2];
}

class TbsBanco399 final : public Banco<ClasseBanco, "399", "HSBC", Arquivos::Recusa> {
  public:
    std::string CalcularDigitoNossoNumero(const TbsTitulo& titulo) const override {
        const CamposDoTitulo c(titulo);
        if (titulo.CobrancaRegistrada != 0) {
            return CalcularModulo11(c.NN[10], 7);
        }
        return CalcularModulo11(c.NN.Texto(), 9);
    }

    std::string GetCampoLivreCodigoBarra(const TbsTitulo& titulo) const override {
        const CamposDoTitulo c(titulo);
        if (titulo.CobrancaRegistrada != 0) {
            return c.NN[10] + CalcularModulo11(c.NN[10], 7) + c.AG[4] + ContaDoCampoLivre(c) +
                   "001";
        }
        return c.CE[7] + c.NN.SemUltimos(3)[13] + c.DJ[4] + "2";
    }

    void FormatarBoleto(const TbsTitulo& titulo, TextosBoleto& textos) const override {
        textos.EspecieDocumento = "";
        if (titulo.CobrancaRegistrada != 1) {
            return;
        }
        const CamposDoTitulo c(titulo);
        textos.AgenciaCodigoCedente =
            c.AG[4] + "/" +
            (ContaDe637ComUmDigito(c) ? c.CC[6] + "-" + c.DCC : c.CC[5] + "-" + c.DCC[2]);
        textos.NossoNumero = c.NN[10] + "-" + CalcularDigitoNossoNumero(titulo);
        textos.UsoBanco = c.UB.Aparado();
    }
};

const RegistroBanco<TbsBanco399> kRegistro("TbsBanco399");

}  // namespace

}  // namespace bankslips
