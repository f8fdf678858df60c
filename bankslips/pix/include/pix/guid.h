// A random (version 4) GUID in its braced, dashed upper-case form, as the bank's correlation
// header carries it: "{0F8FAD5B-D9CB-469F-A165-70867728950E}". Empty when the system has no
// random bytes to give.
#pragma once

#include <string>

namespace pix {

std::string NovoGuidComChaves();

}  // namespace pix
