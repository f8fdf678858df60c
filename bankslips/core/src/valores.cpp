/*
 * Rounds amounts to whole centavos and formats them; both texts go through NoCentavo first, so
 * they show the same centavos CentavosDe returns.
 */
#include "bankslips/core/valores.h"

namespace bankslips {

namespace {

constexpr std::int64_t kEscalaPorCentavo = rtl::Currency::kScale / 100;

rtl::Currency NoCentavo(rtl::Currency valor) {
    return rtl::Currency::FromScaled(CentavosDe(valor) * kEscalaPorCentavo);
}

}  // namespace

std::int64_t CentavosDe(rtl::Currency valor) {
    const std::int64_t escalado = valor.scaled();
    std::int64_t centavos = escalado / kEscalaPorCentavo;
    const std::int64_t resto = escalado % kEscalaPorCentavo;
    const std::int64_t dobro = resto < 0 ? -2 * resto : 2 * resto;
    // A tie goes to the even centavo: 0.125 gives 12, 0.135 gives 14. The division truncates
    // toward zero, so the step goes away from zero.
    if (dobro > kEscalaPorCentavo || (dobro == kEscalaPorCentavo && centavos % 2 != 0)) {
        centavos += escalado < 0 ? -1 : 1;
    }
    return centavos;
}

std::string TextoValor(rtl::Currency valor) {
    return rtl::FormatCurr("#,##0.00", NoCentavo(valor));
}

std::string TextoValorReais(rtl::Currency valor) {
    return rtl::FormatCurr("R$ #,##0.00", NoCentavo(valor));
}

}  // namespace bankslips
