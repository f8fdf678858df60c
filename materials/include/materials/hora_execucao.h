// The hour of a server job as the editor's "HH:MM" edits hold it and as the parameter row
// stores it, a fraction of the day. No widget here.
#pragma once

#include <string>

#include "data/variant.h"

namespace materials {

// The day fraction of the text, trimmed ("7:30" as the mask leaves an hour typed with one
// digit counts as "07:30"): Null for an empty text, for the bare separator and for one whose
// digits cannot be read. An hour above 23 or a minute above 59 raises
// rtl::EConvertError "'HH:MM' não é uma hora válida!", so that no job runs past midnight.
data::Variant FracaoDaHoraDeExecucao(const std::string& texto);

}  // namespace materials
