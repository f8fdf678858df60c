// Bank 356: the check digit of its family, and its free field with the digit of number, agency
// and account (familia_nosso_numero_agencia_conta.h). It prints that digit beside the account,
// of NN[7], and the nosso número without a check digit:
//
//   printed    AG[4] + "/" + CC[7] + "-" + M10(NN[7] + AG[4] + CC[7]);  NN[7];  CA[2];  "DM";
//              UB trimmed
#include "banco.h"
#include "familia_nosso_numero_agencia_conta.h"

namespace bankslips {

namespace {

class TbsBanco356 final
    : public Banco<FamiliaNossoNumeroAgenciaConta, "356", "Banco Real ABN AMRO", Arquivos::Recusa> {
  public:
    std::string GetCampoLivreCodigoBarra(const TbsTitulo& titulo) const override {
        const CamposDoTitulo c(titulo);
        return CampoLivreComDigitoDoNumero(c, c.CC);
    }

    void FormatarBoleto(const TbsTitulo& titulo, TextosBoleto& textos) const override {
        const CamposDoTitulo c(titulo);
        textos.AgenciaCodigoCedente =
            c.AG[4] + "/" + c.CC[7] + "-" + DigitoDoNumeroAgenciaConta(c, 7, c.CC);
        textos.NossoNumero = c.NN[7];
        textos.Carteira = c.CA[2];
        textos.EspecieDocumento = "DM";
        textos.UsoBanco = c.UB.Aparado();
    }
};

const RegistroBanco<TbsBanco356> kRegistro("TbsBanco356");

}  // namespace

}  // namespace bankslips
