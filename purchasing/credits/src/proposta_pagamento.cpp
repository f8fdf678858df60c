/*
 * Works out what to propose for paying a title: the gross amount, two additions, two discounts and
 * the net that results from them. PropoePagamento first converts the title's charges with the
 * index factor, then counts the days late, then lets the flags in the parameters decide which of
 * the two slots receives each charge or discount. ValorLiquido closes the calculation, so it has
 * to run after both loops. Nothing here reads a database or keeps state; the result depends only
 * on the arguments, including the moment passed as agora.
 */
#include "purchasing/credits/proposta_pagamento.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "rtl/decimal.h"
#include "rtl/exceptions.h"

namespace purchasing {

namespace {

// rtl::DayOfWeek counts from Sunday as 1 to Saturday as 7.
constexpr int kDomingo = 1;
constexpr int kSegunda = 2;
constexpr int kSabado = 7;

constexpr int kCasasMoeda = 4;  // rtl::Currency's ten-thousandths

// The amount times a factor (an index rate, days with fraction) taken whole, rounded once to the
// currency's places: a rate of 5,4321876 is not cut to 5,4322 first.
rtl::Currency Multiplica(rtl::Currency valor, double fator) {
    // Worked in decimal and not in double: 10,0000 times 5,4321876 is 54,321876, rounded to
    // 54,3219, and the shift by four places gives the integer 543219 that Currency stores. An
    // exact half goes to the even digit, so 0,00025 becomes 0,0002.
    rtl::Decimal produto =
        rtl::Decimal::FromScaled(valor.scaled(), kCasasMoeda) * rtl::Decimal(fator);
    produto.Round(kCasasMoeda, rtl::HalfRounding::ToEven);
    produto.Shift(kCasasMoeda);
    std::int64_t escalado = 0;
    // A product too large for 64 bits raises an error here, so no wrapped amount can reach a
    // proposal.
    if (!produto.TryToInteger(escalado))
        throw rtl::EOverflow("Valor fora do limite: " + rtl::CurrToStr(valor) + " × " +
                             std::to_string(fator));
    return rtl::Currency::FromScaled(escalado);
}

}  // namespace

// Counts whole calendar days, ignoring the time of day; without a due date nothing is late. The
// result is negative before the due date, which is why PropoePagamento tests for more than zero.
int DiasAtraso(std::optional<rtl::TDateTime> vencimentoOriginal, rtl::TDateTime hoje) {
    if (!vencimentoOriginal)
        return 0;
    const rtl::TDateTime dia = rtl::DateOf(hoje);
    rtl::TDateTime inicio = rtl::DateOf(*vencimentoOriginal);
    // When today is Monday, a due date on a weekend counts as if it were that weekend's Monday.
    // Due on Saturday and paid two days later gives 0 days; due on the Saturday before that gives
    // 7 and not 9.
    if (rtl::DayOfWeek(dia) == kSegunda) {
        const int diaVencimento = rtl::DayOfWeek(inicio);
        if (diaVencimento == kSabado)
            inicio += 2;
        else if (diaVencimento == kDomingo)
            inicio += 1;
    }
    return static_cast<int>(std::lround(dia - inicio));
}

rtl::Currency ValorLiquido(rtl::Currency bruto, const std::array<rtl::Currency, 2>& acrescimo,
                           const std::array<rtl::Currency, 2>& desconto) {
    return bruto + acrescimo[0] + acrescimo[1] - desconto[0] - desconto[1];
}

PropostaPagamento PropoePagamento(const TituloProposta& titulo,
                                  const ParametrosProposta& parametros, rtl::TDateTime agora) {
    const double fator = titulo.fatorIndice;
    // Each charge is converted and rounded on its own before any sum, so the parts shown in the
    // slots add up exactly to the net amount.
    const rtl::Currency despesas = Multiplica(titulo.despesas, fator);
    const rtl::Currency juros = Multiplica(titulo.valorJuros, fator);
    const rtl::Currency multa = Multiplica(titulo.multa, fator);
    const rtl::Currency abatimento = Multiplica(titulo.abatimento, fator);
    const rtl::Currency descontoDiario = Multiplica(titulo.descontoDiario, fator);

    PropostaPagamento proposta;
    proposta.valorBruto = titulo.valorAberto;
    proposta.diasAtraso = DiasAtraso(titulo.dataVencimentoOriginal, agora);
    // Days are multiplied in before the factor, so rounding happens once: 1,50 a day for 10 days
    // at factor 2 is 15,00 and then 30,00. For zero or negative days the figure is computed but
    // not used.
    const rtl::Currency mora =
        Multiplica(titulo.moraDiaria * rtl::Currency(proposta.diasAtraso), fator);

    for (std::size_t n = 0; n < 2; ++n) {
        const DestinoAcrescimo& destino = parametros.acrescimo[n];
        rtl::Currency& acrescimo = proposta.acrescimo[n];
        // Expenses and interest do not depend on lateness, while the fine and the daily charge
        // below need at least one day late. The slots are filled independently: a charge flagged
        // in both is added to both.
        if ((despesas != rtl::Currency() || juros != rtl::Currency()) && destino.outros)
            acrescimo += despesas + juros;
        if (proposta.diasAtraso > 0) {
            if (destino.multa)
                acrescimo += multa;
            if (destino.mora)
                acrescimo += mora;
        }
    }

    // A missing date makes its test false, so the discount tied to it is left out.
    const bool antesDoDesconto = titulo.dataDesconto && agora <= *titulo.dataDesconto;
    const bool antesDoVencimento =
        titulo.dataVencimentoOriginal && agora <= *titulo.dataVencimentoOriginal;
    for (std::size_t n = 0; n < 2; ++n) {
        const DestinoDesconto& destino = parametros.desconto[n];
        rtl::Currency& desconto = proposta.desconto[n];
        if (abatimento > rtl::Currency() && destino.abatimento)
            desconto += abatimento;
        if (antesDoDesconto && destino.descontoAte) {
            // Type "P" makes the discount a percentage of the gross amount: 5 on 200,00 gives
            // 10,00. With another type the figure is itself the amount.
            desconto += titulo.tipoDesconto != "P"
                            ? titulo.desconto
                            : titulo.desconto * proposta.valorBruto / rtl::Currency(100);
        }
        if (antesDoVencimento && descontoDiario > rtl::Currency() && destino.descontoDiario) {
            // The days still to go keep their fraction: 2,5 days at 4,00 a day give 10,00.
            // antesDoVencimento has already ensured that the date exists and that the difference
            // is not negative.
            desconto += Multiplica(descontoDiario, *titulo.dataVencimentoOriginal - agora);
        }
    }
    proposta.valorLiquido =
        ValorLiquido(proposta.valorBruto, proposta.acrescimo, proposta.desconto);
    return proposta;
}

}  // namespace purchasing
