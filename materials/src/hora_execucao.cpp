#include "materials/hora_execucao.h"

#include "rtl/ascii.h"
#include "rtl/exceptions.h"
#include "rtl/strings.h"
#include "shell/text_routines.h"

namespace materials {

namespace {

// Two digits, as the mask leaves them.
bool Digitos(const std::string& texto, std::size_t inicio) {
    return rtl::ascii::IsDigit(texto[inicio]) && rtl::ascii::IsDigit(texto[inicio + 1]);
}

}  // namespace

data::Variant FracaoDaHoraDeExecucao(const std::string& texto) {
    const std::string hora = rtl::Trim(texto);
    if (hora.size() != 5 || hora[2] != ':' || !Digitos(hora, 0) || !Digitos(hora, 3))
        return data::Variant::Null();
    if (std::stoi(hora.substr(0, 2)) > 23 || std::stoi(hora.substr(3, 2)) > 59)
        throw rtl::EConvertError("'" + hora + "' não é uma hora válida!");
    return shell::HoraParaFracaoDia(hora);
}

}  // namespace materials
