/*
 * Judges whether payment data is complete, builds the statement that searches a supplier's payment
 * records, and reads one record by supplier and sequence. The check works only on the values
 * passed in and runs no query. A record that is not found comes back as an empty optional, not as
 * blank fields.
 */
#include "orders/dados_pagamento.h"

#include <cmath>

#include "data/fields.h"
#include "orders/statements.h"
#include "rtl/strings.h"
#include "shell/zevra_query.h"

namespace orders {

namespace {

// The lookup takes a statement, not parameters: the code goes in as the whole number it is.
std::string CodigoNumerico(const data::Variant& codigo) {
    if (data::VarIsNull(codigo) || data::VarIsClear(codigo))
        return "NULL";
    return std::to_string(std::llround(codigo.ToDouble()));
}

}  // namespace

bool DadosBancariosIncompletos(const DadosPagamento& dados) {
    auto vazio = [](const std::string& texto) { return rtl::Trim(texto).empty(); };
    // Form "B" needs no account data, so it passes before any field is looked at.
    if (rtl::Trim(dados.formaLancamento) == "B")
        return false;
    // Type 3 with key type 01 needs only chavePix; with key type 05 it falls through and needs
    // bank, branch, account and digit like the other types.
    if (rtl::Trim(dados.tipoConta) == "3" && rtl::Trim(dados.tipoChave) != "05")
        return vazio(dados.chavePix);
    return vazio(dados.codigoBanco) || vazio(dados.agencia) || vazio(dados.conta) ||
           vazio(dados.digitoConta);
}

std::string PesquisaDadosPagamento(const data::Variant& codigoFornecedor) {
    // The code must directly follow the second fragment, which it completes; a null code becomes
    // the word NULL, so the statement stays well formed.
    return std::string(statements::PesquisaDadosPagamento) + "\n" +
           statements::DadosPagamentoDoFornecedor + " " + CodigoNumerico(codigoFornecedor) + "\n" +
           statements::DadosPagamentoPorSequencial;
}

std::optional<DadosPagamento> LeDadosPagamento(const data::Variant& codigoFornecedor,
                                               const data::Variant& sequencial) {
    auto query = shell::NewQuery(statements::DadosDePagamento);
    query->ParamByName("CODIGO_FORNECEDOR").SetValue(codigoFornecedor);
    query->ParamByName("SEQUENCIAL").SetValue(sequencial);
    query->Open();
    if (query->IsEmpty())
        return std::nullopt;
    auto texto = [&query](const char* coluna) { return query->FieldByName(coluna).AsString(); };
    return DadosPagamento{.formaLancamento = texto("FORMA_LANCAMENTO"),
                          .tipoConta = texto("TIPO_CONTA"),
                          .tipoChave = texto("TIPO_CHAVE"),
                          .chavePix = texto("CHAVE_PIX"),
                          .codigoBanco = texto("CODIGO_BANCO"),
                          .agencia = texto("AGENCIA"),
                          .conta = texto("CONTA"),
                          .digitoConta = texto("DIGITO_CONTA"),
                          .digitoAgencia = texto("DIGITO_AGENCIA"),
                          .formaPagamento = texto("FORMA_PAGAMENTO"),
                          .dadosPagamentos = texto("DADOS_PAGAMENTOS")};
}

}  // namespace orders
