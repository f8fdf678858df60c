#include "orders/dados_pagamento.h"

#include <cmath>

#include "data/fields.h"
#include "rtl/strings.h"
#include "shell/zevra_query.h"

namespace orders {

namespace {

constexpr const char* kLeDadosPagamento =
    "SELECT CODIGO_BANCO, AGENCIA, DIGITO_AGENCIA, CONTA, DIGITO_CONTA, TIPO_CONTA, TIPO_CHAVE,\n"
    "       CHAVE_PIX, FORMA_LANCAMENTO, FORMA_PAGAMENTO, DADOS_PAGAMENTOS\n"
    "  FROM ZEVRA_FIN.V_DADOS_FORMA_PAGAMENTO\n"
    " WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR AND SEQUENCIAL = :SEQUENCIAL";

// The lookup takes a statement, not parameters: the code goes in as the whole number it is.
std::string CodigoNumerico(const data::Variant& codigo) {
    if (data::VarIsNull(codigo) || data::VarIsClear(codigo))
        return "NULL";
    return std::to_string(std::llround(codigo.ToDouble()));
}

}  // namespace

bool DadosBancariosIncompletos(const DadosPagamento& dados) {
    auto vazio = [](const std::string& texto) { return rtl::Trim(texto).empty(); };
    if (rtl::Trim(dados.formaLancamento) == "B")
        return false;
    if (rtl::Trim(dados.tipoConta) == "3" && rtl::Trim(dados.tipoChave) != "05")
        return vazio(dados.chavePix);
    return vazio(dados.codigoBanco) || vazio(dados.agencia) || vazio(dados.conta) ||
           vazio(dados.digitoConta);
}

std::string PesquisaDadosPagamento(const data::Variant& codigoFornecedor) {
    return "SELECT FORMA_PAGAMENTO \"Forma Pagamento\", CODIGO_BANCO \"Banco\",\n"
           "       AGENCIA \"Agência\", DIGITO_AGENCIA \"Dígito Agência\", CONTA \"Conta\",\n"
           "       DIGITO_CONTA \"Dígito Conta\", DESCRICAO_TIPO_CHAVE \"Tipo Chave Pix\",\n"
           "       CHAVE_PIX \"Chave Pix\", NOME_FAVORECIDO \"Favorecido\",\n"
           "       CPF_CNPJ_FAVORECIDO \"CPF/CNPJ\", TIPO_PESSOA \"Tipo Pessoa\",\n"
           "       TIPO_CHAVE \"Tipo\", FORMA_LANCAMENTO \"Forma\",\n"
           "       DADOS_PAGAMENTOS \"Pagamento\", SEQUENCIAL \"Seq.\"\n"
           "  FROM ZEVRA_FIN.V_DADOS_FORMA_PAGAMENTO\n"
           " WHERE CODIGO_FORNECEDOR = " +
           CodigoNumerico(codigoFornecedor) + "\n ORDER BY SEQUENCIAL";
}

std::optional<DadosPagamento> LeDadosPagamento(const data::Variant& codigoFornecedor,
                                               const data::Variant& sequencial) {
    auto query = shell::NewQuery(kLeDadosPagamento);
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
