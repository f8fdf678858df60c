// The order's freight, discounts and surcharges apportioned over its listed items. Freight is
// split evenly per item; discounts and surcharges by each item's part of the items' value. Each
// share is rounded to the cent, halves away from zero, and the item with the highest key takes
// what the rounding left, so the shares add up to the order's amounts exactly:
//   three items of 100,00 and freight 10,00: 3,33, 3,33 and, for the highest key, 3,34;
//   items of 50,00 and 150,00, freight 9,99: 5,00 and 4,99 (the freight ignores the values).
// Items whose values add up to 0 have no part of the value: their shares by value are 0 and
// the highest key takes the order's whole discount and surcharge.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "rtl/currency.h"

namespace orderstatus {

struct ItemRateio {
    std::int64_t id = 0;  // ID_ITEM_COMPRA
    rtl::Currency valor;  // VALOR_TOTAL
    rtl::Currency ipi;
    rtl::Currency icmsSt;
};

struct ValoresRateados {
    rtl::Currency frete;
    rtl::Currency descontos;
    rtl::Currency acrescimos;
};

struct CotasItem {
    // Each item's own share, rounded (RATEIO_FRETE, RATEIO_DESCONTOS, RATEIO_ACRESCIMOS).
    ValoresRateados rateio;
    // The shares with the remainder (FRETE_ITEM, DESCONTO_ITEM, ACRESCIMO_ITEM).
    ValoresRateados cota;
    // Value, ICMS-ST, IPI, freight, less discount, plus surcharge (VALOR_TOTAL_ITEM).
    rtl::Currency total;
};

// The shares of each listed item, by its key.
std::map<std::int64_t, CotasItem> RateiaOrdem(const std::vector<ItemRateio>& itens,
                                              const ValoresRateados& ordem);

}  // namespace orderstatus
