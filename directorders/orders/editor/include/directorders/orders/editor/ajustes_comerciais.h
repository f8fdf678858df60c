// The discount and the surcharge a direct order's commercial terms come to on the value of its
// items with their taxes, each rounded to the cent with halves away from zero, in exact
// decimals. The payment condition's discount applies to what the commercial discount leaves:
//   items 1,000.00, discount 10 %, condition 5 %:    100.00 + 900.00 × 5 % = 145.00
//   items 1,000.00, discount 50.00, condition 10 %:   50.00 + 950.00 × 10 % = 145.00
// A surcharge typed as an amount is taken as it stands (8.335 stays 8.335).
#pragma once

#include <string>

namespace directorders {

struct CondicoesComerciais {
    double desconto = 0;
    std::string tipoDesconto = "P";  // "P" a percentage, anything else an amount
    // The payment condition's discount percent.
    double descontoPrazo = 0;
    double acrescimo = 0;
    std::string tipoAcrescimo = "P";
};

struct AjustesComerciais {
    double desconto = 0;
    double acrescimo = 0;
};

AjustesComerciais CalculaAjustes(double valorItens, const CondicoesComerciais& condicoes);

}  // namespace directorders
