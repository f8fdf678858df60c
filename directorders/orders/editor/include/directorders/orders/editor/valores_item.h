// The amounts of a direct order's item, in exact decimals, each rounded to the cent with halves
// away from zero: the goods are the quantity times the unit price (4 × 2.5025 is 10.01), the IPI
// typed as a percentage of the goods or as an amount (its percentage then the amount's share of
// the goods, 0 when there are no goods), and the item's total the goods with its surcharge less
// its discount. The IPI and the ST stay outside the total; the order adds them.
#pragma once

#include <string>

namespace directorders {

struct DigitadoItem {
    double quantidade = 0;
    double valorUnitario = 0;
    // A percentage when tipoIpi is "P", an amount otherwise.
    double ipi = 0;
    std::string tipoIpi = "P";
    double acrescimo = 0;
    double desconto = 0;
};

struct ValoresItem {
    double mercadoria = 0;
    double percentualIpi = 0;
    double valorIpi = 0;
    double valorTotal = 0;
};

ValoresItem CalculaValoresItem(const DigitadoItem& item);

}  // namespace directorders
