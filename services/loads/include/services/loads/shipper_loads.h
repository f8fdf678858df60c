// The catalogues of the shipper platform's loads port and of the contracts it shares with the
// fiscal ports (services/loads/*.catalogue, embedded at build time). The contracts are pools:
// the port that first names a contract registers it. See docs/soap_bindings.md.
#pragma once

#include <span>

#include "services/soap/catalogue.h"

namespace soap::catalogues {

std::span<const soap::CatalogueText> ShipperLoads();

}  // namespace soap::catalogues
