// The message of the EBoleto a call raises, so that a table of cases can compare messages.
#pragma once

#include <string>

#include "bankslips/core/erro_boleto.h"

namespace bankslips {

template <class Chamada>
std::string MensagemDoErro(Chamada&& chamada) {
    try {
        chamada();
    } catch (const EBoleto& e) {
        return e.Message();
    }
    return "(no error)";
}

}  // namespace bankslips
