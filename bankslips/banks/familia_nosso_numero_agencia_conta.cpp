/*
 * Computes the nosso número digit as one modulo 10 over the joined texts, and builds a free field
 * that embeds a separate digit, taken over 13 positions of the number instead of 15.
 */
#include "familia_nosso_numero_agencia_conta.h"

#include "bankslips/core/modulos.h"

namespace bankslips {

std::string FamiliaNossoNumeroAgenciaConta::CalcularDigitoNossoNumero(
    const TbsTitulo& titulo) const {
    const CamposDoTitulo c(titulo);
    return CalcularModulo10(c.NN[15] + c.AG[4] + c.CC[7]);
}

std::string DigitoDoNumeroAgenciaConta(const CamposDoTitulo& c, int larguraNossoNumero,
                                       const CampoDoTitulo& conta) {
    return CalcularModulo10(c.NN[larguraNossoNumero] + c.AG[4] + conta[7]);
}

std::string CampoLivreComDigitoDoNumero(const CamposDoTitulo& c, const CampoDoTitulo& conta) {
    // The widths 4 + 7 + 1 + 13 fill the 25 positions exactly.
    return c.AG[4] + conta[7] + DigitoDoNumeroAgenciaConta(c, 13, conta) + c.NN[13];
}

}  // namespace bankslips
