// Banks 275 and 356: the nosso número digit is modulo 10 of the number, the agency and the
// account, in that order.
//
//   check digit  M10(NN[15] + AG[4] + CC[7])
//
// Their free fields differ (each bank's file has its own). Bank 356 and bank 347 close theirs on
// the same shape, with a digit of number, agency and account of its own:
//
//   positions  free field (25)
//   1-4        agency                 AG[4]
//   5-11       account                X[7]  (CC for 356, CE for 347)
//   12         their digit            M10(NN[13] + AG[4] + X[7])
//   13-25      nosso número           NN[13]
#pragma once

#include "bankslips/core/registro_bancos.h"
#include "campos.h"

namespace bankslips {

class FamiliaNossoNumeroAgenciaConta : public ClasseBanco {
  public:
    std::string CalcularDigitoNossoNumero(const TbsTitulo& titulo) const override;
};

// The free field above for the account `conta`.
std::string CampoLivreComDigitoDoNumero(const CamposDoTitulo& c, const CampoDoTitulo& conta);
// Its digit, M10(NN[n] + AG[4] + X[7]): 356 prints it over NN[7], 347 over NN[13].
std::string DigitoDoNumeroAgenciaConta(const CamposDoTitulo& c, int larguraNossoNumero,
                                       const CampoDoTitulo& conta);

}  // namespace bankslips
