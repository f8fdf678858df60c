/*
 * Works out an item's goods value, IPI and total in decimal arithmetic, converting to double only
 * at the end.
 */
#include "directorders/orders/editor/valores_item.h"

#include "rtl/decimal.h"

namespace directorders {

ValoresItem CalculaValoresItem(const DigitadoItem& item) {
    using rtl::Decimal;
    const Decimal mercadoria = (Decimal(item.quantidade) * Decimal(item.valorUnitario)).Rounded(2);
    const Decimal ipi(item.ipi);
    // Both start as the typed IPI and one is then replaced: on goods of 150.00, a 12 typed with
    // "P" gives an amount of 18.00, otherwise a percentage of 8.00.
    Decimal percentual = ipi;
    Decimal valorIpi = ipi;
    if (item.tipoIpi == "P")
        valorIpi = mercadoria.Percent(ipi).Rounded(2);
    else
        percentual =
            mercadoria.IsZero() ? Decimal() : (ipi * Decimal(100.0)).DividedBy(mercadoria, 2);
    const Decimal total =
        (mercadoria + Decimal(item.acrescimo) - Decimal(item.desconto)).Rounded(2);
    return {.mercadoria = mercadoria.ToDouble(),
            .percentualIpi = percentual.ToDouble(),
            .valorIpi = valorIpi.ToDouble(),
            .valorTotal = total.ToDouble()};
}

}  // namespace directorders
