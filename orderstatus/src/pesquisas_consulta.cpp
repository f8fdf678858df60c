// The lookups that follow the filters are put together from the drawer's parts
// (statements/pesquisas.sql): each condition part ends where its number or date follows.
#include "orderstatus/pesquisas_consulta.h"

#include "orderstatus/statements.h"
#include "rtl/date_format.h"

namespace orderstatus {
namespace {

namespace sql = statements;

// Digits only, with no thousands separator, as the value goes straight into the SQL text.
std::string Numero(std::int64_t valor) {
    return std::to_string(valor);
}

// The date's format and the mask must keep the same order of day, month and year: 5 March 2024
// gives TO_DATE('05/03/2024', 'DD/MM/YYYY').
std::string Data(rtl::TDateTime data) {
    return "TO_DATE('" + rtl::FormatDateTime("dd/mm/yyyy", data) + "', 'DD/MM/YYYY')";
}

// The part on a line of its own, with its value after it.
std::string Condicao(const char* parte, const std::string& valor) {
    return std::string("\n") + parte + " " + valor;
}

// The part with the value, or nothing for 0.
std::string Igual(const char* parte, std::int64_t valor) {
    return valor == 0 ? std::string() : Condicao(parte, Numero(valor));
}

// Puts both dates after the part, the initial one first, joined by AND. The period has no value
// that leaves it out, unlike the numbers given to Igual.
std::string NoPeriodo(const char* parte, const FiltrosPesquisa& filtros) {
    return Condicao(parte, Data(filtros.dataInicial)) + " AND " + Data(filtros.dataFinal);
}

// For a closing part that takes no value; the line break keeps it apart from the condition before
// it.
std::string Final(const char* parte) {
    return std::string("\n") + parte;
}

}  // namespace

// The period always applies, while supplier and company are left out at 0. The ordering part has
// to stay last, after all the conditions.
std::string PesquisaNotasEntrada(const FiltrosPesquisa& filtros) {
    return sql::PesquisaNotasEntrada + NoPeriodo(sql::NotaEntradaNoPeriodo, filtros) +
           Igual(sql::NotaEntradaDoFornecedor, filtros.fornecedor) +
           Igual(sql::NotaEntradaDaEmpresa, filtros.empresa) + Final(sql::NotasEntradaPorNumero);
}

// The dates matter here only together with an entry note; without one the orders are limited by
// supplier, year and company alone.
std::string PesquisaOrdensCompra(const FiltrosPesquisa& filtros) {
    std::string entregue;
    if (filtros.notaEntrada > 0) {
        // These parts form one condition, closed by the parenthesis at the end. Each part ends
        // where a value must follow, so with company or supplier at 0 it cannot just stay empty:
        // the SQL text EmpresaDaOrdem or FornecedorDaOrdem takes the number's place.
        entregue = Condicao(sql::OrdemCompraEntregueNaNota, Numero(filtros.notaEntrada)) +
                   NoPeriodo(sql::NotaDaOrdemNoPeriodo, filtros) +
                   Condicao(sql::NotaDaOrdemDaEmpresa,
                            filtros.empresa == 0 ? sql::EmpresaDaOrdem : Numero(filtros.empresa)) +
                   Condicao(sql::NotaDaOrdemDoFornecedor, filtros.fornecedor == 0
                                                              ? sql::FornecedorDaOrdem
                                                              : Numero(filtros.fornecedor)) +
                   ")";
    }
    // The note's condition is an empty string when no note was given, so it can be joined in
    // without a test.
    return sql::PesquisaOrdensCompra + Igual(sql::OrdemCompraDoFornecedor, filtros.fornecedor) +
           Igual(sql::OrdemCompraDoAno, filtros.ano) +
           Igual(sql::OrdemCompraDaEmpresa, filtros.empresa) + entregue + Final(sql::PorAnoENumero);
}

// Uses only material, company and year; the other filters have no effect. The closing part is the
// one the orders use, so a change to it alters both searches.
std::string PesquisaSolicitacoes(const FiltrosPesquisa& filtros) {
    return sql::PesquisaSolicitacoes + Igual(sql::SolicitacaoDoMaterial, filtros.material) +
           Igual(sql::SolicitacaoDaEmpresa, filtros.empresa) +
           Igual(sql::SolicitacaoDoAno, filtros.ano) + Final(sql::PorAnoENumero);
}

}  // namespace orderstatus
