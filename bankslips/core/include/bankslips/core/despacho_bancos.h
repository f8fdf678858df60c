// The places where the core asks a slip's bank for something. Each fits the bank code to three
// digits, looks up "TbsBanco" + that code in the registry and calls the operation; a missing
// class or operation raises EBoleto with the place's own message naming the code, and what the
// operation raises reaches the caller unchanged. Only the layouts' FormatarBoleto goes on
// without a bank that lacks it.
//
// Where the slip's own bank is asked (the check digit, the free field of the bar code), the code
// named in the messages and written into the bar code is the mapped one: bank 229 is written as
// 237. The class is still looked up under the slip's own code, so a slip of bank 229 fails with
// "Os boletos para o banco 237 não estão disponíveis" while TbsBanco229 does not exist.
#pragma once

#include <string>
#include <string_view>

#include "bankslips/core/registro_bancos.h"
#include "rtl/string_list.h"

namespace bankslips {

class TbsTitulo;
struct TbsCobranca;

// The code of the slip's bank (the beneficiary's account) fitted to three digits: "341", or
// "000" for a slip without one.
std::string CodigoBancoDoTitulo(const TbsTitulo& titulo);
// The code written into the bar code for a fitted code: "229" gives "237", the rest stay.
std::string CodigoBancoMapeado(std::string_view codigoAjustado);

std::string NomeDoBanco(std::string_view codigo);
std::string DigitoNossoNumeroDe(const TbsTitulo& titulo);
std::string CampoLivreDe(const TbsTitulo& titulo);
// Nothing happens when the slip's bank has no class or no FormatarBoleto.
void FormatarTextosBoleto(const TbsTitulo& titulo, TextosBoleto& textos);
// The batch's bank: the first slip's for a remittance, the one the file names for a return.
bool GerarRemessaNoBanco(std::string_view codigo, TbsCobranca& cobranca, rtl::TStringList& linhas);
bool LerRetornoNoBanco(std::string_view codigo, TbsCobranca& cobranca,
                       const rtl::TStringList& linhas);

}  // namespace bankslips
