/*
 * Two pure checks for closing a process: the average payment term against its tolerance, and the
 * instalments against the order total.
 */
#include "purchasing/quotation/fechamento_regras.h"

#include "rtl/decimal.h"
#include "rtl/number_format.h"

namespace purchasing {

using rtl::Decimal;

std::optional<std::string> RecusaPrazoVencimento(const ToleranciaPrazo& tolerancia, double media,
                                                 double diferenca) {
    // Type "D" takes the value as days; other types take it as a percentage of the average. A
    // value of 10 with an average of 30 allows 10 days or 3 days respectively.
    const bool dias = tolerancia.tipo == "D";
    const double permitido = dias ? tolerancia.valor : tolerancia.valor * media / 100;
    // A difference equal to the allowance still passes.
    if (!(permitido < diferenca))
        return std::nullopt;
    return "Atenção! O prazo médio dos vencimentos ultrapassou o limite de dias de tolerância "
           "parametrizado (" +
           rtl::FloatToStr(tolerancia.valor) +
           (dias ? " dias) nos parâmetros de Compra." : " %) nos parâmetros de Compra.");
}

// The subtraction is done in Decimal, and only a zero result passes; no tolerance is added here.
bool ParcelasConferem(double somaParcelas, double totalOrdem) {
    return (Decimal(somaParcelas) - Decimal(totalOrdem)).IsZero();
}

}  // namespace purchasing
