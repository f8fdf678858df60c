// The statements of the purchase-order document (documento_ordem_compra.cpp).
#pragma once

#include <string>

namespace orders::consultas {

// One row per approved item of the orders under :CHAVE (:NUMERO 0, or that order of :ANO),
// with the order's header, totals and options repeated on each.
const std::string& Relatorio();
// The requests behind one item (:ANO_ORDEM_COMPRA, :NUMERO_ORDEM_COMPRA, :MATERIAL).
extern const char* const kSolicitacao;
// The instalments of one order (:ANO, :NUMERO) as DIAS, DATA_VENCIMENTO, VALOR_PARCELA: the
// process's for its supplier, or the order's own shown by :FORMATO.
extern const char* const kParcelasDoProcesso;
extern const char* const kParcelasDaOrdem;
// The supply conditions of one order's items' tiers (:EMPRESA, :ANO, :NUMERO), and the
// company's general ones (:EMPRESA), as TEXTO.
extern const char* const kCondicoesEspeciais;
extern const char* const kCondicoesGerais;
// The order's observation (:ANO, :NUMERO) on one line.
extern const char* const kObservacao;
extern const char* const kLogotipo;

}  // namespace orders::consultas
