// The texts a form prints that are made from the slip, apart from where they go. Dates print as
// dd/mm/yyyy and a date of zero, one that is not given, prints nothing; money prints through
// slips/valores.h, rounded to the cent as the bar code carries it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "regras_boleto.h"
#include "rtl/currency.h"
#include "rtl/datetime.h"

namespace bankslips {

class TbsTitulo;
struct TbsEndereco;
struct TbsPessoa;

std::string Data(rtl::TDateTime data);
// "#,##0.00" of an amount above zero; nothing for zero or less.
std::string ValorPositivo(rtl::Currency valor);

// The instruction lines, in their order: bank 329's own lines first where the rules say so, the
// generated protest, rebate, discount and interest lines when GeraObsevacaoPadraoVariaveis is 1,
// the slip's lines, and those of correspondent 320.
std::vector<std::string> LinhasDeInstrucao(const TbsTitulo& titulo, const RegrasBoleto& regras);

// " Cobrança - 123  Banco Itaú S.A. - Sacado: JOSÉ" on the standard form.
std::string TituloDoRelatorio(const TbsTitulo& titulo, std::string_view nomeBanco,
                              const RegrasBoleto& regras);

std::string NomeDoCedenteNaVia(const TbsTitulo& titulo, NomeDoCedente regra);

// "CPF: 123.456.789-01", "CNPJ: 12.345.678/0001-90", or the number as stored for another kind.
std::string InscricaoDoSacado(const TbsPessoa& sacado);
std::string CnpjDaPessoa(const TbsPessoa& avalista);
// "RUA, 10   APTO 1" and "12345-678    BAIRRO    CIDADE    UF", upper case.
std::string RuaNumeroComplemento(const TbsEndereco& endereco);
std::string CepBairroCidadeEstado(const TbsEndereco& endereco);

// The payment-place caption of the banks' rules; `nomeNoRotulo` is what the band's bank-name
// label shows, which the caption of most banks closes on.
std::string LegendaLocalPagamento(std::string_view banco, std::string_view correspondente,
                                  std::string_view nomeNoRotulo);

}  // namespace bankslips
