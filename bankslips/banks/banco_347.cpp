// Bank 347. Its free field is that of bank 356 over the beneficiary code in place of the account
// (familia_nosso_numero_agencia_conta.h); the nosso número's own digit is not in it, and its
// return reader refuses in the words of the remittance.
//
//   check digit  M11(CA[2] + NN[6], 9)
//
//   printed    AG[4] + "." + CE[7] + "." + M10(NN[13] + AG[4] + CE[7]);  NN[13], no check digit;
//              CA[2, left];  the document kind's code below;  UB trimmed
//
//   document kind                                            printed
//   edDuplicataMercantil, edDuplicataMercantialIndicacao     "01"
//   edDuplicataServico, edDuplicataServicoIndicacao          "08"
//   edNotaSeguro                                             "03"
//   edRecibo                                                 "05"
//   any other                                                empty
#include <utility>

#include "banco.h"
#include "bankslips/core/modulos.h"
#include "bankslips/core/titulo.h"
#include "familia_nosso_numero_agencia_conta.h"

namespace bankslips {

namespace {

constexpr std::pair<TEspecieDocumento, const char*> kEspecies[] = {
    {edDuplicataMercantil, "01"}, {edDuplicataMercantialIndicacao, "01"},
    {edDuplicataServico, "08"},   {edDuplicataServicoIndicacao, "08"},
    {edNotaSeguro, "03"},         {edRecibo, "05"},
};

std::string EspecieImpressa(TEspecieDocumento especie) {
    for (const auto& [daTabela, impressa] : kEspecies) {
        if (daTabela == especie) {
            return impressa;
        }
    }
    return "";
}

class TbsBanco347 final
    : public Banco<ClasseBanco, "347", "SUDAMERIS", Arquivos::RecusaRetornoDizRemessa> {
  public:
    std::string CalcularDigitoNossoNumero(const TbsTitulo& titulo) const override {
        const CamposDoTitulo c(titulo);
        return CalcularModulo11(c.CA[2] + c.NN[6], 9);
    }

    std::string GetCampoLivreCodigoBarra(const TbsTitulo& titulo) const override {
        const CamposDoTitulo c(titulo);
        return CampoLivreComDigitoDoNumero(c, c.CE);
    }

    void FormatarBoleto(const TbsTitulo& titulo, TextosBoleto& textos) const override {
        const CamposDoTitulo c(titulo);
        textos.AgenciaCodigoCedente =
            c.AG[4] + "." + c.CE[7] + "." + DigitoDoNumeroAgenciaConta(c, 13, c.CE);
        textos.NossoNumero = c.NN[13];
        textos.Carteira = c.CA.Esquerda(2);
        textos.EspecieDocumento = EspecieImpressa(titulo.EspecieDocumento);
        textos.UsoBanco = c.UB.Aparado();
    }
};

const RegistroBanco<TbsBanco347> kRegistro("TbsBanco347");

}  // namespace

}  // namespace bankslips
