/*
 * Turns a typed hour into a fraction of a day. Text without the form of an hour gives null, while
 * a well-formed hour out of range raises an error.
 */
#include "materials/hora_execucao.h"

#include "rtl/ascii.h"
#include "rtl/exceptions.h"
#include "rtl/strings.h"

namespace materials {

namespace {

// One or two digits; the mask leaves a blank before an hour typed with one digit.
bool Numero(const std::string& texto, std::size_t maximo) {
    if (texto.empty() || texto.size() > maximo)
        return false;
    for (char c : texto) {
        if (!rtl::ascii::IsDigit(c))
            return false;
    }
    return true;
}

}  // namespace

data::Variant FracaoDaHoraDeExecucao(const std::string& texto) {
    const std::string hora = rtl::Trim(texto);
    const std::size_t separador = hora.find(':');
    if (separador == std::string::npos)
        return data::Variant::Null();
    const std::string horas = rtl::TrimLeft(hora.substr(0, separador));
    const std::string minutos = hora.substr(separador + 1);
    // The hour may have one digit but the minutes need two: "7:05" is accepted, "7:5" gives null.
    if (!Numero(horas, 2) || !Numero(minutos, 2) || minutos.size() != 2)
        return data::Variant::Null();
    const int h = std::stoi(horas);
    const int m = std::stoi(minutos);
    // Both parts are digits by now, so only too large a value is left to refuse, as in "25:00".
    if (h > 23 || m > 59)
        throw rtl::EConvertError("'" + hora + "' não é uma hora válida!");
    // "06:30" gives 6/24 + 30/1440, about 0.2708.
    return h / 24.0 + m / 1440.0;
}

bool HoraDoDiaValida(const std::string& texto) {
    try {
        return !data::VarIsNull(FracaoDaHoraDeExecucao(texto));
    } catch (const rtl::EConvertError&) {
        return false;
    }
}

}  // namespace materials
