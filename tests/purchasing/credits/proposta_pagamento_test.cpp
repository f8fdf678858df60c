// The payment a credit proposes for a title, as tables of cases: which amounts go into which
// surcharge or discount under the parameters' flags, the days late with the Monday rule, the
// early-payment and daily discounts against the clock, and the index factor.
#include "purchasing/credits/proposta_pagamento.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "rtl/datetime.h"

namespace {

using purchasing::DiasAtraso;
using purchasing::ParametrosProposta;
using purchasing::PropoePagamento;
using purchasing::TituloProposta;
using rtl::Currency;

// Saturday 19/12/2026 to Tuesday 22/12/2026.
const rtl::TDateTime kSabado = rtl::EncodeDate(2026, 12, 19);
const rtl::TDateTime kDomingo = kSabado + 1;
const rtl::TDateTime kSegunda = kSabado + 2;
const rtl::TDateTime kTerca = kSabado + 3;

// An empty vencimento stands for a title without a due date, and a negative dias for one that is
// not due yet.
struct CasoAtraso {
    const char* name;
    std::optional<rtl::TDateTime> vencimento;
    rtl::TDateTime hoje;
    int dias;
};

class DiasDeAtraso : public ::testing::TestWithParam<CasoAtraso> {};

TEST_P(DiasDeAtraso, CountWholeDaysWithTheMondayRule) {
    EXPECT_EQ(DiasAtraso(GetParam().vencimento, GetParam().hoje), GetParam().dias);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Casos, DiasDeAtraso, ::testing::Values(
    CasoAtraso{"SaturdayDueOnMondayIsNotLate",  kSabado,      kSegunda + 0.7, 0},
    CasoAtraso{"SundayDueOnMondayIsNotLate",    kDomingo,     kSegunda,       0},
    CasoAtraso{"FridayDueOnMondayIsThreeDays",  kSabado - 1,  kSegunda,       3},
    CasoAtraso{"SaturdayDueOnTuesdayIsThree",   kSabado,      kTerca,         3},
    CasoAtraso{"SundayDueOnSaturdayAfter",      kDomingo - 7, kSabado,        6},
    CasoAtraso{"DueTomorrowIsMinusOne",         kTerca + 1,   kTerca + 0.9,  -1},
    CasoAtraso{"TimeOfDayIsIgnored",            kSabado + 0.9, kTerca + 0.1,  3},
    CasoAtraso{"NoDueDate",                     std::nullopt, kTerca,         0}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// A title of 1.000,00 due on Friday 18/12 at the Tuesday after, unless a case says otherwise.
TituloProposta Titulo() {
    TituloProposta titulo;
    titulo.valorAberto = Currency(1000);
    titulo.multa = Currency(20);
    // FromScaled takes ten-thousandths, the four decimal places a Currency keeps.
    titulo.moraDiaria = Currency::FromScaled(15000);  // 1,50 a day
    // At kTerca this is 4 days late, so the fine of 20 applies and the daily charge comes to 4 x
    // 1,50 = 6.
    titulo.dataVencimentoOriginal = kSabado - 1;
    return titulo;
}

struct CasoProposta {
    const char* name;
    // Adjusts a fresh title and a set of parameters whose flags are all off, so a case spells out
    // just what differs. Being a plain function pointer, it takes lambdas without captures.
    void (*prepara)(TituloProposta&, ParametrosProposta&);
    rtl::TDateTime agora;
    const char* acrescimos;  // "a1 a2"
    const char* descontos;   // "d1 d2"
    const char* liquido;
};

// CurrToStr writes no trailing zeros, so a pair reads "20 6" and a failed case shows both slots at
// once.
std::string Par(Currency a, Currency b) {
    return rtl::CurrToStr(a) + " " + rtl::CurrToStr(b);
}

class Proposta : public ::testing::TestWithParam<CasoProposta> {};

// The net must come out as gross plus both surcharges less both discounts, for instance 1000 + 11
// + 110 - 4 = 1117.
TEST_P(Proposta, PutsEachAmountWhereTheFlagsSay) {
    TituloProposta titulo = Titulo();
    ParametrosProposta parametros;
    GetParam().prepara(titulo, parametros);
    const purchasing::PropostaPagamento proposta =
        PropoePagamento(titulo, parametros, GetParam().agora);
    // The gross value is the open amount as it stands, even when the case sets an index factor.
    EXPECT_EQ(proposta.valorBruto, titulo.valorAberto);
    EXPECT_EQ(Par(proposta.acrescimo[0], proposta.acrescimo[1]), GetParam().acrescimos);
    EXPECT_EQ(Par(proposta.desconto[0], proposta.desconto[1]), GetParam().descontos);
    EXPECT_EQ(rtl::CurrToStr(proposta.valorLiquido), GetParam().liquido);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Casos, Proposta, ::testing::Values(
    CasoProposta{"NoFlagsNoAmounts", [](TituloProposta&, ParametrosProposta&) {},
                 kTerca + 0.5, "0 0", "0 0", "1000"},
    CasoProposta{"FineAndLateChargeOfFourDays", [](TituloProposta&, ParametrosProposta& p) {
                     // The fine of 20 goes to surcharge 1 and the 4 days at 1,50 to surcharge 2,
                     // giving 1026.
                     p.acrescimo[0].multa = true; p.acrescimo[1].mora = true; },
                 kTerca + 0.5, "20 6", "0 0", "1026"},
    CasoProposta{"NotYetDueGetsNoFineEvenWithFlags", [](TituloProposta& t, ParametrosProposta& p) {
                     // Two days before the due date the days late are negative, so the flags add
                     // nothing.
                     t.dataVencimentoOriginal = kTerca + 2;
                     p.acrescimo[0].multa = true; p.acrescimo[0].mora = true; },
                 kTerca + 0.5, "0 0", "0 0", "1000"},
    CasoProposta{"MondayAfterSaturdayDueGetsNoFine", [](TituloProposta& t, ParametrosProposta& p) {
                     // The Monday rule makes this 0 days late, and with it the fine falls away
                     // too.
                     t.dataVencimentoOriginal = kSabado; p.acrescimo[0].multa = true; },
                 kSegunda + 0.5, "0 0", "0 0", "1000"},
    CasoProposta{"ExpensesAndInterestIntoBothSurcharges", [](TituloProposta& t, ParametrosProposta& p) {
                     // Expenses and interest add up to 7 + 3 = 10. With the flag set on both slots
                     // the sum goes into each and is charged twice: 1020.
                     t.despesas = Currency(7); t.valorJuros = Currency(3);
                     p.acrescimo[0].outros = true; p.acrescimo[1].outros = true; },
                 kTerca, "10 10", "0 0", "1020"},
    CasoProposta{"IndexFactorConvertsSurchargesNotTheDiscount", [](TituloProposta& t, ParametrosProposta& p) {
                     // The expenses become 2 x 5,5 = 11 and the fine 20 x 5,5 = 110, while the
                     // discount stays at 4 because it is not converted.
                     t.fatorIndice = 5.5; t.despesas = Currency(2); t.desconto = Currency(4);
                     t.dataDesconto = kTerca + 1;
                     p.acrescimo[0].outros = true; p.acrescimo[1].multa = true;
                     p.desconto[0].descontoAte = true; },
                 kTerca, "11 110", "4 0", "1117"},
    CasoProposta{"RebateIntoDiscountTwo", [](TituloProposta& t, ParametrosProposta& p) {
                     // The rebate is granted although the title is late, unlike the dated discount
                     // and the daily one below.
                     t.abatimento = Currency(35); p.desconto[1].abatimento = true; },
                 kTerca, "0 0", "0 35", "965"},
    CasoProposta{"PercentDiscountOfTheGrossValue", [](TituloProposta& t, ParametrosProposta& p) {
                     // The scaled 25000 is 2,5 per cent, and of 1000 that is 25. The clock stands
                     // exactly on the discount's date, which still counts.
                     t.desconto = Currency::FromScaled(25000); t.tipoDesconto = "P";
                     t.dataDesconto = kTerca; p.desconto[0].descontoAte = true; },
                 kTerca, "0 0", "25 0", "975"},
    CasoProposta{"AmountDiscountUntilItsDateOnly", [](TituloProposta& t, ParametrosProposta& p) {
                     // The limit is compared with the time as well: at six in the morning of the
                     // discount's own date it has already passed.
                     t.desconto = Currency(15); t.tipoDesconto = "V";
                     t.dataDesconto = kTerca; p.desconto[0].descontoAte = true; },
                 kTerca + 0.25, "0 0", "0 0", "1000"},
    CasoProposta{"DailyDiscountForTheDaysWithFractionLeft", [](TituloProposta& t, ParametrosProposta& p) {
                     // From Tuesday noon to the due date there are 2,5 days, and the half day
                     // counts: 2,5 x 4 = 10.
                     t.dataVencimentoOriginal = kTerca + 3; t.descontoDiario = Currency(4);
                     p.desconto[0].descontoDiario = true; },
                 kTerca + 0.5, "0 0", "10 0", "990"},
    CasoProposta{"DailyDiscountEndsAtTheDueDate", [](TituloProposta& t, ParametrosProposta& p) {
                     // Due on the Friday before, the title has no days left. The discount stops at
                     // 0 and does not turn negative.
                     t.descontoDiario = Currency(4); p.desconto[0].descontoDiario = true; },
                 kTerca, "0 0", "0 0", "1000"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// A rate with more places than money has converts whole: 1.000,00 at 5,4321876 is 5.432,1876,
// not 5.432,20 from a rate cut to 5,4322.
TEST(PropostaIndice, ConvertsByTheWholeIndexFactor) {
    TituloProposta titulo = Titulo();
    // Seven decimal places, more than a Currency can hold, so the factor must not pass through one
    // on its way.
    titulo.fatorIndice = 5.4321876;
    titulo.despesas = Currency(1000);
    ParametrosProposta parametros;
    parametros.acrescimo[0].outros = true;
    parametros.acrescimo[1].multa = true;
    const purchasing::PropostaPagamento proposta = PropoePagamento(titulo, parametros, kTerca);
    EXPECT_EQ(proposta.acrescimo[0], Currency::FromScaled(54321876));
    // Rounding to four places happens once, on the product: 108,643752 becomes 108,6438.
    EXPECT_EQ(proposta.acrescimo[1], Currency::FromScaled(1086438)) << "20 x rate, 108,643752";
    // In ten-thousandths the sum is 65408314, that is 6.540,8314, built from the two surcharges as
    // already rounded.
    EXPECT_EQ(proposta.valorLiquido, Currency::FromScaled(10000000 + 54321876 + 1086438));
}

}  // namespace
