// The text and value routines of the module's routine library that need no database.
#pragma once

#include <cstdint>
#include <string>

#include "data/variant.h"
#include "rtl/datetime.h"

namespace shell {

// Every occurrence of oldText replaced, scanning left to right; replaced text is not
// scanned again, and an empty oldText changes nothing: SubstituiTexto("aaa", "a", "aa") is
// "aaaaaa".
std::string SubstituiTexto(const std::string& text, const std::string& oldText,
                           const std::string& newText);

// thenValue when the condition converts to True, else elseValue.
data::Variant IIfVariant(const data::Variant& condition, const data::Variant& thenValue,
                         const data::Variant& elseValue);

struct DataHora {
    std::uint16_t ano, mes, dia, hora, minuto, segundo, milissegundo;
};
DataHora DecompoeDataHora(rtl::TDateTime value);

// "HH:MM" as a fraction of a day: characters 1-2 are the hours, 4-5 the minutes; "12:30"
// is 12.5 / 24. Any text that does not convert gives 0.
double HoraParaFracaoDia(const std::string& text);

}  // namespace shell
