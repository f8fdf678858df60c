#include "directorders/orders/editor/ajustes_comerciais.h"

#include "rtl/decimal_exato.h"

namespace directorders {

namespace {

using rtl::DecimalExato;

DecimalExato Centavos(const DecimalExato& valor) {
    return valor.Arredondado(2);
}

}  // namespace

AjustesComerciais CalculaAjustes(double valorItens, const CondicoesComerciais& condicoes) {
    const DecimalExato base(valorItens);
    const DecimalExato desconto(condicoes.desconto);
    const DecimalExato prazo(condicoes.descontoPrazo);
    const DecimalExato acrescimo(condicoes.acrescimo);
    const DecimalExato comercial =
        condicoes.tipoDesconto == "P" ? base.Percentual(desconto) : desconto;
    DecimalExato totalDesconto;
    if (!prazo.Positivo())
        totalDesconto = Centavos(comercial);
    else if (!desconto.Positivo())
        totalDesconto = Centavos(base.Percentual(prazo));
    else
        totalDesconto = Centavos(comercial + (base - comercial).Percentual(prazo));
    const DecimalExato totalAcrescimo =
        condicoes.tipoAcrescimo == "P" ? Centavos(base.Percentual(acrescimo)) : acrescimo;
    return {.desconto = totalDesconto.ToDouble(), .acrescimo = totalAcrescimo.ToDouble()};
}

}  // namespace directorders
