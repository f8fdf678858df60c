// An amount in cents, as the tests write the amounts of slips and files: Centavos(123456) is
// 1.234,56.
#pragma once

#include <cstdint>

#include "rtl/currency.h"

namespace bankslips {

inline rtl::Currency Centavos(std::int64_t centavos) {
    return rtl::Currency::FromScaled(centavos * (rtl::Currency::kScale / 100));
}

}  // namespace bankslips
