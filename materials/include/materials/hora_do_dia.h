// The hours of day the parameter editor reads from its masked edits, parsed as "HH:MM" with
// digits in both places whatever the workstation's locale says.
#pragma once

#include <string>

namespace materials {

// True for "00:00" to "23:59"; an empty mask, its bare separator or any other text is false.
bool HoraDoDiaValida(const std::string& texto);

}  // namespace materials
