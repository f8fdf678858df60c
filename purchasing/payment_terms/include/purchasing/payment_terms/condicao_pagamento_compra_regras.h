// The rules of a purchase payment term and its instalments: the percentages reach 100, an
// advance only on a cash payment, and a term that is in use is never deleted.
#pragma once

#include <string>

#include "data/variant.h"

namespace purchasing {

// The stored instalments of the term, rounded to 2 places; an instalment key other than 0 is
// left out.
double SomaPercentuais(double idCondicao, double exceto = 0);

// The sum, rounded to 2 places, is exactly 100: 33.33 + 33.33 + 33.34 is, 3 × 33.33 is not.
bool PercentualCompleto(double soma);

// "Gerar Adiantamento" is allowed only on a payment kind of type "VI" (cash payment).
bool AdiantamentoPermitido(const std::string& tipoForma, int gerarAdiantamento);

// What still uses the term ("participantes de cotação", ...), empty when nothing does.
std::string UsoCondicaoPagamento(double idCondicao);

// A term's supplier must be active as an entity: otherwise the message and a silent abort.
void ExigeFornecedorAtivo(const data::Variant& codigoFornecedor);

// The message that refuses deleting a term in use.
std::string MensagemCondicaoEmUso(const std::string& uso);

}  // namespace purchasing
