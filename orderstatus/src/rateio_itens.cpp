#include "orderstatus/rateio_itens.h"

#include <algorithm>

namespace orderstatus {

namespace {

__extension__ typedef __int128 Inteiro128;

constexpr std::int64_t kCentavo = rtl::Currency::kScale / 100;

// numerator / denominator in cents, halves away from zero, from the exact quotient.
rtl::Currency ArredondaCentavos(Inteiro128 numerador, Inteiro128 denominador) {
    denominador *= kCentavo;
    const bool negativo = (numerador < 0) != (denominador < 0);
    if (numerador < 0)
        numerador = -numerador;
    if (denominador < 0)
        denominador = -denominador;
    Inteiro128 centavos = numerador / denominador;
    if ((numerador % denominador) * 2 >= denominador)
        ++centavos;
    return rtl::Currency::FromScaled(static_cast<std::int64_t>(negativo ? -centavos : centavos) *
                                     kCentavo);
}

rtl::Currency PorValor(rtl::Currency valor, rtl::Currency soma, rtl::Currency montante) {
    if (soma == rtl::Currency())
        return {};
    return ArredondaCentavos(static_cast<Inteiro128>(valor.scaled()) * montante.scaled(),
                             soma.scaled());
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
    const rtl::Currency fretePorItem =
        ArredondaCentavos(ordem.frete.scaled(), static_cast<Inteiro128>(itens.size()));

    ValoresRateados distribuido;
    for (const ItemRateio& item : itens) {
        const ValoresRateados rateio{fretePorItem, PorValor(item.valor, soma, ordem.descontos),
                                     PorValor(item.valor, soma, ordem.acrescimos)};
        cotas[item.id] = {rateio, rateio, {}};
        distribuido.frete += rateio.frete;
        distribuido.descontos += rateio.descontos;
        distribuido.acrescimos += rateio.acrescimos;
    }
    const auto ultimo =
        std::max_element(itens.begin(), itens.end(),
                         [](const ItemRateio& a, const ItemRateio& b) { return a.id < b.id; });
    ValoresRateados& resto = cotas[ultimo->id].cota;
    resto.frete += ordem.frete - distribuido.frete;
    resto.descontos += ordem.descontos - distribuido.descontos;
    resto.acrescimos += ordem.acrescimos - distribuido.acrescimos;

    for (const ItemRateio& item : itens) {
        CotasItem& cota = cotas[item.id];
        const rtl::Currency total = item.valor + item.icmsSt + item.ipi + cota.cota.frete -
                                    cota.cota.descontos + cota.cota.acrescimos;
        cota.total = ArredondaCentavos(total.scaled(), 1);
    }
    return cotas;
}

}  // namespace orderstatus
