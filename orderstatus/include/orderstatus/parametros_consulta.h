// What a search of the status window hands to its order list: the filters as the window read
// them, turned into the list's parameters, and the two readings of text a search makes (a
// mode's year, the requisition memo).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/variant.h"
#include "orderstatus/regras_filtro.h"
#include "rtl/datetime.h"

namespace orderstatus {

// The buyer filter that passes every order.
inline constexpr const char* kTodosCompradores = "TODOS";

struct FiltrosConsulta {
    double empresa = 0;  // 0: every company the user may see
    rtl::TDateTime dataInicial = 0;
    rtl::TDateTime dataFinal = 0;
    Situacao situacao = Situacao::Aprovada;
    TipoPeriodo periodo = TipoPeriodo::Emissao;
    // 0: any.
    std::int64_t fornecedor = 0;
    std::int64_t anoOrdem = 0;
    std::int64_t numeroOrdem = 0;
    std::int64_t material = 0;
    std::int64_t notaEntrada = 0;
    // Passed as the user typed it.
    std::string comprador = kTodosCompradores;
    // The memo holds requisition numbers (written to the IN-list under kChaveSolicitacoes).
    bool solicitacoes = false;
};

struct ParametroConsulta {
    const char* nome;
    data::Variant valor;
};

// The order list's parameters by name. The approval date is the period only for approved or
// rejected orders (TIPO 0 and 2); the other situations take the issue date.
std::vector<ParametroConsulta> ParametrosOrdemCompra(const FiltrosConsulta& filtros);

struct Periodo {
    rtl::TDateTime inicial;
    rtl::TDateTime final;
};

// 1 January to 31 December of a year typed in a mode's field; nothing for 0, a text that is no
// whole number, or a year no date has.
std::optional<Periodo> PeriodoDoAno(const std::string& ano);

// The memo's lines that hold more than blanks, as they stand.
std::vector<std::string> LinhasPreenchidas(const std::string& memo);

}  // namespace orderstatus
