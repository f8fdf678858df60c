// The banks whose nosso número digit is the base-7 digit of portfolio and number (the letter P
// for a remainder of 1, which only the printed number shows) and whose free field ends with the
// account: 133, 274, 329 and 457, and 208 and 237 with their correspondent rules.
//
//   check digit  P7(CA[2] + NN[11])
//
//   positions  free field (25)
//   1-4        agency         AG[4]
//   5-6        portfolio      CA[2]
//   7-17       nosso número   NN[11]
//   18-24      account        CC[7]
//   25         "0"
//
//   printed    AG[4] + "-" + DAG + "/" + CE[w] + "-" + DCE;  CA[2] + "/" + NN[11] + "-" + DV;
//              CA[2];  "DM";  UB as stored
//
// Agency 1234, portfolio 09, nosso número 2, account 54321: DV P, free field
// 1234090000000000200543210, printed nosso número 09/00000000002-P.
#pragma once

#include "bankslips/core/registro_bancos.h"
#include "campos.h"

namespace bankslips {

class FamiliaAgenciaCarteiraConta : public ClasseBanco {
  public:
    std::string CalcularDigitoNossoNumero(const TbsTitulo& titulo) const override;
    std::string GetCampoLivreCodigoBarra(const TbsTitulo& titulo) const override;
    void FormatarBoleto(const TbsTitulo& titulo, TextosBoleto& textos) const override;
};

// Banks 208 and 237 take the number and the free field by the account's correspondent bank (BC):
//
//   BC      check digit                              free field positions 7-17 | 18-24
//   "320"   P7(CA[2] + AGC[2] + NN[9])               NN[11]                    | CC[7]
//   "422"   P7(CA[2] + NossoNumeroComAno)            NossoNumeroComAno         | CC[7]
//   "229"   as any other                             NN[11]                    | CE[7]
//   "707"   as any other                             NN[11]                    | CE[7]
//   other   P7(CA[2] + NN[11])                       NN[11]                    | CC[7]
class FamiliaAgenciaCarteiraContaCorrespondente : public FamiliaAgenciaCarteiraConta {
  public:
    std::string CalcularDigitoNossoNumero(const TbsTitulo& titulo) const override;
    std::string GetCampoLivreCodigoBarra(const TbsTitulo& titulo) const override;
};

// The 11 digits of a nosso número through correspondent 422: the current year YY + NN[8] +
// A11(NN[8], 9). Its year is the clock's, so a slip made again in another year changes.
std::string NossoNumeroComAno(const CamposDoTitulo& c);

}  // namespace bankslips
