/*
 * Builds a slip's check digit, 25-position free field and printed texts from its fixed-width
 * fields. The second class looks at the correspondent bank first and leaves the other cases to the
 * first class. Printing calls the digit method virtually, so a slip with a correspondent shows
 * that correspondent's digit.
 */
#include "familia_agencia_carteira_conta.h"

#include "bankslips/core/modulos.h"
#include "regras_comuns.h"

namespace bankslips {

std::string FamiliaAgenciaCarteiraConta::CalcularDigitoNossoNumero(const TbsTitulo& titulo) const {
    const CamposDoTitulo c(titulo);
    return DigitoP7(c.CA[2] + c.NN[11]);
}

std::string FamiliaAgenciaCarteiraConta::GetCampoLivreCodigoBarra(const TbsTitulo& titulo) const {
    const CamposDoTitulo c(titulo);
    return c.AG[4] + c.CA[2] + c.NN[11] + c.CC[7] + "0";
}

void FamiliaAgenciaCarteiraConta::FormatarBoleto(const TbsTitulo& titulo,
                                                 TextosBoleto& textos) const {
    const CamposDoTitulo c(titulo);
    textos.AgenciaCodigoCedente = AgenciaComDigitoECedente(c);
    textos.NossoNumero = c.CA[2] + "/" + c.NN[11] + "-" + CalcularDigitoNossoNumero(titulo);
    textos.Carteira = c.CA[2];
    textos.EspecieDocumento = "DM";
    textos.UsoBanco = c.UB.Texto();
}

std::string NossoNumeroComAno(const CamposDoTitulo& c) {
    // Two digits of year, eight of number and one check digit fill the same 11 positions as
    // NN[11].
    return AnoCorrente() + c.NN[8] + CalcularModulo11Alternativo(c.NN[8], 9);
}

std::string FamiliaAgenciaCarteiraContaCorrespondente::CalcularDigitoNossoNumero(
    const TbsTitulo& titulo) const {
    const CamposDoTitulo c(titulo);
    // Correspondent 320 changes only what the digit is taken over; its free field stays the base
    // class's.
    if (c.BC == "320") {
        return DigitoP7(c.CA[2] + c.AGC[2] + c.NN[9]);
    }
    if (c.BC == "422") {
        return DigitoP7(c.CA[2] + NossoNumeroComAno(c));
    }
    return FamiliaAgenciaCarteiraConta::CalcularDigitoNossoNumero(titulo);
}

std::string FamiliaAgenciaCarteiraContaCorrespondente::GetCampoLivreCodigoBarra(
    const TbsTitulo& titulo) const {
    const CamposDoTitulo c(titulo);
    if (c.BC == "229" || c.BC == "707") {
        return c.AG[4] + c.CA[2] + c.NN[11] + c.CE[7] + "0";
    }
    // Uses the same 11 digits that the check digit for 422 covers; the two must change together.
    if (c.BC == "422") {
        return c.AG[4] + c.CA[2] + NossoNumeroComAno(c) + c.CC[7] + "0";
    }
    return FamiliaAgenciaCarteiraConta::GetCampoLivreCodigoBarra(titulo);
}

}  // namespace bankslips
