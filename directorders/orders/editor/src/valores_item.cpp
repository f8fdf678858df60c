#include "directorders/orders/editor/valores_item.h"

#include "rtl/decimal_exato.h"

namespace directorders {

ValoresItem CalculaValoresItem(const DigitadoItem& item) {
    using rtl::DecimalExato;
    const DecimalExato mercadoria =
        (DecimalExato(item.quantidade) * DecimalExato(item.valorUnitario)).Arredondado(2);
    const DecimalExato ipi(item.ipi);
    DecimalExato percentual = ipi;
    DecimalExato valorIpi = ipi;
    if (item.tipoIpi == "P")
        valorIpi = mercadoria.Percentual(ipi).Arredondado(2);
    else
        percentual = mercadoria.Zero() ? DecimalExato()
                                       : (ipi * DecimalExato(100.0)).Dividido(mercadoria, 2);
    const DecimalExato total =
        (mercadoria + DecimalExato(item.acrescimo) - DecimalExato(item.desconto)).Arredondado(2);
    return {.mercadoria = mercadoria.ToDouble(),
            .percentualIpi = percentual.ToDouble(),
            .valorIpi = valorIpi.ToDouble(),
            .valorTotal = total.ToDouble()};
}

}  // namespace directorders
