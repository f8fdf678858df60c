// The banks' notation for a field fitted to its width: X[n] is X through FormatarCampo to n
// characters, right-aligned with zeros (upper-cased, accents folded, its last n characters).
//   Campo("123", 8) is "00000123"      Campo("1234567", 5) is "34567"
#pragma once

#include <string>
#include <string_view>

#include "slips/textos.h"

namespace bankslips {

inline std::string Campo(std::string_view valor, int largura) {
    return FormatarCampo(valor, largura, false, '0');
}

}  // namespace bankslips
