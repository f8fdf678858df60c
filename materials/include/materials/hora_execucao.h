// The hours of day the editor's "HH:MM" edits hold, read with digits in both places whatever
// the workstation's locale says, and a server job's hour as the parameter row stores it, a
// fraction of the day. No widget here.
#pragma once

#include <string>

#include "data/variant.h"

namespace materials {

// The day fraction of the text, trimmed ("7:30" as the mask leaves an hour typed with one
// digit counts as "07:30"): Null for an empty text, for the bare separator and for one whose
// digits cannot be read. An hour above 23 or a minute above 59 raises
// rtl::EConvertError "'HH:MM' não é uma hora válida!", so that no job runs past midnight.
data::Variant FracaoDaHoraDeExecucao(const std::string& texto);

// True for a text the function above reads as an hour of the day ("00:00" to "23:59", the
// hour with one digit too).
bool HoraDoDiaValida(const std::string& texto);

}  // namespace materials
