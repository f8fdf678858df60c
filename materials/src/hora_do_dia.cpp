/*
 * Accepts a time only as exactly five characters, from "00:00" to "23:59"; "9:30", "24:00" and
 * "12:60" are all refused.
 */
#include "materials/hora_do_dia.h"

#include "rtl/ascii.h"

namespace materials {

bool HoraDoDiaValida(const std::string& texto) {
    if (texto.size() != 5 || texto[2] != ':')
        return false;
    for (std::size_t i : {0u, 1u, 3u, 4u}) {
        if (!rtl::ascii::IsDigit(texto[i]))
            return false;
    }
    const int horas = (texto[0] - '0') * 10 + (texto[1] - '0');
    const int minutos = (texto[3] - '0') * 10 + (texto[4] - '0');
    return horas < 24 && minutos < 60;
}

}  // namespace materials
