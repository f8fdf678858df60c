// The payment that a supplier's credit proposes for one payable title: the open value as gross
// value, the title's surcharges and discounts put where the company's financial parameters say,
// and the net value. Pure arithmetic on numbers and day-number dates, so that the same title,
// parameters and clock always give the same payment whatever the process locale.
//   A title of 1.000,00 due last Friday with a fine of 20,00 and the fine flag of surcharge 1
//   set gives, on Tuesday, gross 1.000,00, surcharge 1 20,00 and net 1.020,00.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "rtl/currency.h"
#include "rtl/datetime.h"

namespace purchasing {

// A title as stored, with its open value at the credit's date already in its currency.
struct TituloProposta {
    rtl::Currency valorAberto;
    rtl::Currency despesas;
    rtl::Currency valorJuros;
    rtl::Currency multa;
    rtl::Currency moraDiaria;
    rtl::Currency abatimento;
    rtl::Currency descontoDiario;
    // Neither the early-payment discount nor the open value is converted by the index factor.
    rtl::Currency desconto;
    std::string tipoDesconto;  // "P": a percentage of the gross value; otherwise an amount
    std::optional<rtl::TDateTime> dataDesconto;
    std::optional<rtl::TDateTime> dataVencimentoOriginal;
    double fatorIndice = 1;
};

// Where each amount of a title goes (index 0 is surcharge or discount 1, index 1 the second).
struct DestinoAcrescimo {
    bool multa = false;
    bool mora = false;
    bool outros = false;  // expenses plus interest
};
struct DestinoDesconto {
    bool abatimento = false;
    bool descontoAte = false;
    bool descontoDiario = false;
};
struct ParametrosProposta {
    std::array<DestinoAcrescimo, 2> acrescimo{};
    std::array<DestinoDesconto, 2> desconto{};
};

struct PropostaPagamento {
    rtl::Currency valorBruto;
    std::array<rtl::Currency, 2> acrescimo{};
    std::array<rtl::Currency, 2> desconto{};
    rtl::Currency valorLiquido;
    int diasAtraso = 0;
};

// Whole days from the initial due date to today (negative before it; 0 without a due date).
// On a Monday a due date that fell on the Saturday or the Sunday before counts from the
// Monday, because nothing could be paid over the weekend.
int DiasAtraso(std::optional<rtl::TDateTime> vencimentoOriginal, rtl::TDateTime hoje);

// The proposal at the server's moment agora (date and time).
PropostaPagamento PropoePagamento(const TituloProposta& titulo,
                                  const ParametrosProposta& parametros, rtl::TDateTime agora);

// Gross plus surcharges minus discounts.
rtl::Currency ValorLiquido(rtl::Currency bruto, const std::array<rtl::Currency, 2>& acrescimo,
                           const std::array<rtl::Currency, 2>& desconto);

}  // namespace purchasing
