// The location object inside the API's answers: on its own (/loc) and as a charge's "loc".
#pragma once

#include <nlohmann/json.hpp>

#include "bankslips/pix/location.h"

namespace pix::detail {

TLocationCompleta LocationDoObjeto(const nlohmann::json& objeto);

}  // namespace pix::detail
