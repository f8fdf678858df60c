// The box titled ".:: Advertência ::." in which the distribution's rules warn or refuse.
#pragma once

#include <string>

#include "ui/dialogs.h"

namespace directorders {

inline void Advertencia(const std::string& texto, unsigned icone) {
    ui::MessageBox(texto, ".:: Advertência ::.", ui::MB_OK | icone);
}

}  // namespace directorders
