/*
 * Turns the window's filters into values the searches can use. ParametrosOrdemCompra pairs each
 * parameter name of the order query with its value, reducing the situation and period type to
 * small codes. PeriodoDoAno makes a date range from a typed year, and LinhasPreenchidas picks the
 * lines with text out of a memo. The functions keep no state, so they can be called in any order.
 */
#include "orderstatus/parametros_consulta.h"

#include <cmath>

#include "rtl/number_format.h"
#include "rtl/string_list.h"
#include "rtl/strings.h"

namespace orderstatus {
namespace {

// These numbers are what the query receives as TIPO and must agree with its text. Todas leaves the
// switch and gets 3.
int TipoDa(Situacao situacao) {
    switch (situacao) {
        case Situacao::Aprovada:
            return 0;
        case Situacao::AguardandoAprovacao:
            return 1;
        case Situacao::NaoAprovadas:
            return 2;
        case Situacao::Todas:
            break;
    }
    return 3;
}

// The whole part of a TDateTime is the day and the fraction the time, so 45000.75 becomes 45000.
data::Variant Dia(rtl::TDateTime data) {
    return data::Variant::FromDate(std::floor(data));
}

// The approval date counts only for Aprovada and NaoAprovadas. For the other situations APROVADO
// is 0 even if the period type is Aprovacao.
bool PeloDiaDaAprovacao(const FiltrosConsulta& filtros) {
    const bool temAprovacao =
        filtros.situacao == Situacao::Aprovada || filtros.situacao == Situacao::NaoAprovadas;
    return temAprovacao && filtros.periodo == TipoPeriodo::Aprovacao;
}

}  // namespace

// Numbers and texts go in as the filters hold them, 0 included. The requests are passed only as a
// 1 or 0 flag, not as a list.
std::vector<ParametroConsulta> ParametrosOrdemCompra(const FiltrosConsulta& filtros) {
    return {
        {"DATA_INICIAL", Dia(filtros.dataInicial)},
        {"DATA_FINAL", Dia(filtros.dataFinal)},
        {"CODIGO_EMPRESA", filtros.empresa},
        {"CODIGO_FORNECEDOR", filtros.fornecedor},
        {"ANO_ORDEM_COMPRA", filtros.anoOrdem},
        {"NUMERO_ORDEM_COMPRA", filtros.numeroOrdem},
        {"CODIGO_MATERIAL", filtros.material},
        {"USUARIO", filtros.comprador},
        {"NOTA_ENTRADA", filtros.notaEntrada},
        {"NUMERO_SOLICITACAO", filtros.solicitacoes ? 1 : 0},
        {"APROVADO", PeloDiaDaAprovacao(filtros) ? 1 : 0},
        {"TIPO", TipoDa(filtros.situacao)},
    };
}

// "2024" gives 1 January to 31 December 2024. Text that is not a number, 0, or a year
// TryEncodeDate refuses gives no period, so the caller must test the result.
std::optional<Periodo> PeriodoDoAno(const std::string& ano) {
    int valor = 0;
    Periodo periodo{};
    if (!rtl::TryStrToInt(ano, valor) || valor == 0 ||
        !rtl::TryEncodeDate(valor, 1, 1, periodo.inicial) ||
        !rtl::TryEncodeDate(valor, 12, 31, periodo.final))
        return std::nullopt;
    return periodo;
}

std::vector<std::string> LinhasPreenchidas(const std::string& memo) {
    rtl::TStringList linhas;
    linhas.SetText(memo);
    std::vector<std::string> preenchidas;
    for (int i = 0; i < linhas.Count(); ++i) {
        // Trim serves only the test: a line of blanks is dropped, but a kept line retains its own
        // leading and trailing blanks.
        if (!rtl::Trim(linhas[i]).empty())
            preenchidas.push_back(linhas[i]);
    }
    return preenchidas;
}

}  // namespace orderstatus
