#include "materials/hora_execucao.h"

#include "rtl/ascii.h"
#include "rtl/exceptions.h"
#include "rtl/strings.h"

namespace materials {

namespace {

// One or two digits, the way the mask leaves an hour whose first digit was not typed.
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
    const std::string horas = rtl::Trim(hora.substr(0, separador));
    const std::string minutos = hora.substr(separador + 1);
    if (!Numero(horas, 2) || !Numero(minutos, 2) || minutos.size() != 2)
        return data::Variant::Null();
    const int h = std::stoi(horas);
    const int m = std::stoi(minutos);
    if (h > 23 || m > 59)
        throw rtl::EConvertError("'" + hora + "' não é uma hora válida!");
    return h / 24.0 + m / 1440.0;
}

}  // namespace materials
