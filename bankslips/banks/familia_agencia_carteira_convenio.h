// The banks whose nosso número digit is modulo 10 of agency, portfolio and number, and whose free
// field carries the agreement: 212, 224, 246, 594, 604, 637, 643 and 707. They differ only in
// what they print.
//
//   check digit  M10(AG[4] + CA[3] + NN[10])
//
//   positions  free field (25)
//   1-4        agency           AG[4]
//   5-7        portfolio        CA[3]
//   8-14       agreement        CV[7]
//   15-24      nosso número     NN[10]
//   25         its check digit  DV
//
// Agency 1234, portfolio 110, agreement 7654321, nosso número 12345: DV 8, free field
// 1234110765432100000123458.
#pragma once

#include "bankslips/core/registro_bancos.h"
#include "campos.h"

namespace bankslips {

class FamiliaAgenciaCarteiraConvenio : public ClasseBanco {
  public:
    std::string CalcularDigitoNossoNumero(const TbsTitulo& titulo) const override;
    std::string GetCampoLivreCodigoBarra(const TbsTitulo& titulo) const override;
};

// AG[4] + DAG[1] + "/" + CA[3] + "/" + NN[10] + "-" + DV, as banks 212, 246 and 604 print it.
std::string NossoNumeroComAgenciaECarteira(const CamposDoTitulo& c, const std::string& dv);

// Banks 212 and 246 print alike:
//   AG[5] + "/" + CE[8] + DCE;  NossoNumeroComAgenciaECarteira;  CA[3];  "DM";  UB trimmed
class FamiliaAgenciaCarteiraConvenioDeAgenciaCinco : public FamiliaAgenciaCarteiraConvenio {
  public:
    void FormatarBoleto(const TbsTitulo& titulo, TextosBoleto& textos) const override;
};

}  // namespace bankslips
