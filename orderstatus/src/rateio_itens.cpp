/*
 * Splits an order's freight, discounts and surcharges among its items, in whole cents. Freight is
 * divided equally by the number of items, the other two in proportion to each item's value. What
 * rounding leaves over goes to the item with the highest id, so the settled shares add up to the
 * order's amounts. Each item's total is worked out only after that, from the settled shares.
 */
#include "orderstatus/rateio_itens.h"

#include <algorithm>

#include "rtl/decimal.h"
#include "rtl/exceptions.h"

namespace orderstatus {

namespace {

// One cent in Currency's own units. Exato reads the scaled value with 4 decimals, which makes a
// cent 100 units.
constexpr std::int64_t kCentavo = rtl::Currency::kScale / 100;

rtl::Decimal Exato(rtl::Currency valor) {
    return rtl::Decimal::FromScaled(valor.scaled(), 4);
}

// To the cent, halves away from zero.
rtl::Currency EmCentavos(const rtl::Decimal& valor) {
    // 12.345 is rounded to 12.35, shifted to 1235 cents and stored as 123500 units. A result too
    // large for the integer throws instead of wrapping around.
    rtl::Decimal centavos = valor.Rounded(2);
    centavos.Shift(2);
    std::int64_t inteiro = 0;
    if (!centavos.TryToInteger(inteiro))
        throw rtl::EOverflow("Currency overflow in an apportioned share");
    return rtl::Currency::FromScaled(inteiro * kCentavo);
}

// An item of 30.00 in a sum of 100.00 gets 3.00 of a 10.00 discount. With a sum of zero there is
// no proportion: each share is zero, and the whole amount reaches the highest id as the remainder.
rtl::Currency PorValor(rtl::Currency valor, rtl::Currency soma, rtl::Currency montante) {
    if (soma == rtl::Currency())
        return {};
    // Multiplying before dividing means that only the final quotient is rounded.
    return EmCentavos((Exato(valor) * Exato(montante)).DividedBy(Exato(soma), 2));
}

}  // namespace

std::map<std::int64_t, CotasItem> RateiaOrdem(const std::vector<ItemRateio>& itens,
                                              const ValoresRateados& ordem) {
    std::map<std::int64_t, CotasItem> cotas;
    if (itens.empty())
        return cotas;
    rtl::Currency soma;
    for (const ItemRateio& item : itens)
        soma += item.valor;
    // The empty list has already returned, so the divisor is at least 1. Freight of 10.00 over 3
    // items gives 3.33 each.
    const rtl::Currency fretePorItem = EmCentavos(
        Exato(ordem.frete)
            .DividedBy(rtl::Decimal::FromInteger(static_cast<std::int64_t>(itens.size())), 2));

    ValoresRateados distribuido;
    for (const ItemRateio& item : itens) {
        const ValoresRateados rateio{fretePorItem, PorValor(item.valor, soma, ordem.descontos),
                                     PorValor(item.valor, soma, ordem.acrescimos)};
        // Both copies start equal: rateio keeps the rounded share, cota may still take the
        // remainder. The total stays empty until the last loop.
        cotas[item.id] = {rateio, rateio, {}};
        distribuido.frete += rateio.frete;
        distribuido.descontos += rateio.descontos;
        distribuido.acrescimos += rateio.acrescimos;
    }
    // Chosen by id, not by position, so the order in which the items are listed does not change
    // who gets the remainder.
    const auto ultimo =
        std::max_element(itens.begin(), itens.end(),
                         [](const ItemRateio& a, const ItemRateio& b) { return a.id < b.id; });
    // For 10.00 over 3 items, 9.99 was given out, so this item's freight becomes 3.34. The
    // remainder may be negative: 20.00 over 3 gives 6.67 each, 20.01 in all, and this item drops
    // to 6.66.
    ValoresRateados& resto = cotas[ultimo->id].cota;
    resto.frete += ordem.frete - distribuido.frete;
    resto.descontos += ordem.descontos - distribuido.descontos;
    resto.acrescimos += ordem.acrescimos - distribuido.acrescimos;

    for (const ItemRateio& item : itens) {
        CotasItem& cota = cotas[item.id];
        const rtl::Currency total = item.valor + item.icmsSt + item.ipi + cota.cota.frete -
                                    cota.cota.descontos + cota.cota.acrescimos;
        // The item's own amounts may carry 4 decimals, so the sum is rounded to the cent again.
        cota.total = EmCentavos(Exato(total));
    }
    return cotas;
}

}  // namespace orderstatus
