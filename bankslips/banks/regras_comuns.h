// Rules that banks of different families share: the base-7 digit that may be the letter P, the
// current year some banks write into their numbers, and printed texts several banks print alike.
//   DigitoP7("0900000000002") is "P"   (remainder 1)       AnoCorrente() in 2026 is "26"
#pragma once

#include <string>
#include <string_view>

#include "bankslips/core/registro_bancos.h"
#include "campos.h"

namespace bankslips {

// r = the remainder of modulo 11 with base 7: "0" when r is 0, "P" when it is 1, else 11 - r.
std::string DigitoP7(std::string_view texto);

// The last two digits of the year on the computer's clock (slips/relogio.h), not of any date of
// the slip.
std::string AnoCorrente();

// AG[4] + "-" + DAG + "/" + CE[w] + "-" + DCE
std::string AgenciaComDigitoECedente(const CamposDoTitulo& c);

// UB[7] when UB trimmed is not empty; otherwise the text as the layout filled it.
std::string UsoBancoDeSete(const CamposDoTitulo& c, const std::string& comoVeio);

// The texts that banks 329 and 594 print, over families of their own:
//   AG[4] + "/" + CE[w] + "-" + DCE;  (the first 11 characters of NN)[11] + "-" + DV;  CA[3];
//   "DM";  UsoBancoDeSete
void FormatarCedenteENossoNumeroDeOnze(const CamposDoTitulo& c, const std::string& dv,
                                       TextosBoleto& textos);

template <class Familia>
class ImpressoComNossoNumeroDeOnze : public Familia {
  public:
    void FormatarBoleto(const TbsTitulo& titulo, TextosBoleto& textos) const override {
        FormatarCedenteENossoNumeroDeOnze(CamposDoTitulo(titulo),
                                          this->CalcularDigitoNossoNumero(titulo), textos);
    }
};

}  // namespace bankslips
