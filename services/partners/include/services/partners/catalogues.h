// The partner services' catalogues (catalogues/*.catalogue), embedded into this library in the
// order the module registers them: the trip-monitoring service first.
#pragma once

#include <span>

#include "services/soap/catalogue.h"

namespace soap::catalogues {

std::span<const soap::CatalogueText> Partners();

}  // namespace soap::catalogues
