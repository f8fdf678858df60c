/*
 * Holds the texts and digit rules that several banks call as free functions, with the slip's
 * fields and the finished check digit passed in.
 */
#include "regras_comuns.h"

#include "bankslips/core/modulos.h"
#include "bankslips/core/relogio.h"
#include "rtl/date_format.h"

namespace bankslips {

std::string DigitoP7(std::string_view texto) {
    // The raw remainder is needed because the ordinary digit is 0 for both 0 and 1.
    // "0900000000002" sums 2x2 + 9x7 = 67, remainder 1, so "P".
    const int resto = std::stoi(CalcularModulo11(texto, 7, true));
    return resto == 0 ? "0" : resto == 1 ? "P" : std::to_string(11 - resto);
}

std::string AnoCorrente() {
    return rtl::FormatDateTime("yy", AgoraNoRelogio());
}

std::string AgenciaComDigitoECedente(const CamposDoTitulo& c) {
    return c.AG[4] + "-" + c.DAG + "/" + c.CE[c.w] + "-" + c.DCE;
}

std::string UsoBancoDeSete(const CamposDoTitulo& c, const std::string& comoVeio) {
    return c.UB.Aparado().empty() ? comoVeio : c.UB[7];
}

void FormatarCedenteENossoNumeroDeOnze(const CamposDoTitulo& c, const std::string& dv,
                                       TextosBoleto& textos) {
    textos.AgenciaCodigoCedente = c.AG[4] + "/" + c.CE[c.w] + "-" + c.DCE;
    textos.NossoNumero = c.NN.Primeiros(11)[11] + "-" + dv;
    textos.Carteira = c.CA[3];
    textos.EspecieDocumento = "DM";
    // UsoBanco is its own fallback, so it must not be cleared earlier.
    textos.UsoBanco = UsoBancoDeSete(c, textos.UsoBanco);
}

}  // namespace bankslips
