// Bank 275: the check digit of its family (familia_nosso_numero_agencia_conta.h), with the
// account's own digit in its free field:
//
//   positions  free field (25)
//   1-4        agency           AG[4]
//   5-11       account          CC[7]
//   12         its digit        DCC[1]
//   13-25      nosso número     NN[13]
//
//   printed    AG[4] + "/" + CC[7] + "-" + DCC;  NN[15] + "-" + DV;  CA[1];  document kind
//              empty;  UB trimmed
#include "banco.h"
#include "familia_nosso_numero_agencia_conta.h"

namespace bankslips {

namespace {

class TbsBanco275 final
    : public Banco<FamiliaNossoNumeroAgenciaConta, "275", "Banco Real S.A.", Arquivos::Recusa> {
  public:
    std::string GetCampoLivreCodigoBarra(const TbsTitulo& titulo) const override {
        const CamposDoTitulo c(titulo);
        return c.AG[4] + c.CC[7] + c.DCC[1] + c.NN[13];
    }

    void FormatarBoleto(const TbsTitulo& titulo, TextosBoleto& textos) const override {
        const CamposDoTitulo c(titulo);
        textos.AgenciaCodigoCedente = c.AG[4] + "/" + c.CC[7] + "-" + c.DCC;
        textos.NossoNumero = c.NN[15] + "-" + CalcularDigitoNossoNumero(titulo);
        textos.Carteira = c.CA[1];
        textos.EspecieDocumento = "";
        textos.UsoBanco = c.UB.Aparado();
    }
};

const RegistroBanco<TbsBanco275> kRegistro("TbsBanco275");

}  // namespace

}  // namespace bankslips
