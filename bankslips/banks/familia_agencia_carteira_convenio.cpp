/*
 * Takes one modulo 10 check digit over agency, portfolio and nosso número, and uses it both to end
 * the free field and to close the printed number.
 */
#include "familia_agencia_carteira_convenio.h"

#include "bankslips/core/modulos.h"

namespace bankslips {

std::string FamiliaAgenciaCarteiraConvenio::CalcularDigitoNossoNumero(
    const TbsTitulo& titulo) const {
    const CamposDoTitulo c(titulo);
    return CalcularModulo10(c.AG[4] + c.CA[3] + c.NN[10]);
}

std::string FamiliaAgenciaCarteiraConvenio::GetCampoLivreCodigoBarra(
    const TbsTitulo& titulo) const {
    const CamposDoTitulo c(titulo);
    // The widths 4 + 3 + 7 + 10 + 1 make the 25 positions. CV is not among the digit's inputs, so
    // changing it alone leaves the digit as it was.
    return c.AG[4] + c.CA[3] + c.CV[7] + c.NN[10] + CalcularDigitoNossoNumero(titulo);
}

std::string NossoNumeroComAgenciaECarteira(const CamposDoTitulo& c, const std::string& dv) {
    return c.AG[4] + c.DAG[1] + "/" + c.CA[3] + "/" + c.NN[10] + "-" + dv;
}

void FamiliaAgenciaCarteiraConvenioDeAgenciaCinco::FormatarBoleto(const TbsTitulo& titulo,
                                                                  TextosBoleto& textos) const {
    const CamposDoTitulo c(titulo);
    textos.AgenciaCodigoCedente = c.AG[5] + "/" + c.CE[8] + c.DCE;
    textos.NossoNumero = NossoNumeroComAgenciaECarteira(c, CalcularDigitoNossoNumero(titulo));
    textos.Carteira = c.CA[3];
    textos.EspecieDocumento = "DM";
    textos.UsoBanco = c.UB.Aparado();
}

}  // namespace bankslips
