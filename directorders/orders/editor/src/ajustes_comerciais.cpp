/*
 * Turns an order's discount and surcharge conditions into money amounts over the items' total,
 * computing in decimal and converting to double on return.
 */
#include "directorders/orders/editor/ajustes_comerciais.h"

#include "rtl/decimal.h"

namespace directorders {

namespace {

using rtl::Decimal;

Decimal Centavos(const Decimal& valor) {
    return valor.Rounded(2);
}

}  // namespace

AjustesComerciais CalculaAjustes(double valorItens, const CondicoesComerciais& condicoes) {
    const Decimal base(valorItens);
    const Decimal desconto(condicoes.desconto);
    const Decimal prazo(condicoes.descontoPrazo);
    const Decimal acrescimo(condicoes.acrescimo);
    const Decimal comercial = condicoes.tipoDesconto == "P" ? base.Percent(desconto) : desconto;
    Decimal totalDesconto;
    // The term discount applies to what the commercial one leaves: 1000 with 10% and 5% gives 100
    // + 5% of 900 = 145, not 150. Rounding waits for the sum.
    if (!prazo.IsPositive())
        totalDesconto = Centavos(comercial);
    else if (!desconto.IsPositive())
        totalDesconto = Centavos(base.Percent(prazo));
    else
        totalDesconto = Centavos(comercial + (base - comercial).Percent(prazo));
    // A percentage is rounded to two places, a fixed amount passes as given.
    const Decimal totalAcrescimo =
        condicoes.tipoAcrescimo == "P" ? Centavos(base.Percent(acrescimo)) : acrescimo;
    return {.desconto = totalDesconto.ToDouble(), .acrescimo = totalAcrescimo.ToDouble()};
}

}  // namespace directorders
