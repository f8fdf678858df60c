// Random (version 4) GUIDs: the braced, dashed upper-case form the bank's correlation header
// carries, "{0F8FAD5B-D9CB-469F-A165-70867728950E}", and the 32 hexadecimal digits of one
// without braces and dashes that name a new charge, "0F8FAD5BD9CB469FA16570867728950E" (the
// API's txid is 26 to 35 letters and digits). Empty when the system has no random bytes to give.
#pragma once

#include <string>

namespace pix {

std::string NovoGuidComChaves();
std::string NovoTxId();

}  // namespace pix
