// The catalogues of the shipper platform's NF-e, CT-e and MDF-e ports and of the contracts
// only they declare (services/fiscal/*.catalogue, embedded at build time). They use the
// catalogues of loads/shipper_loads.h, read in the same set. See docs/soap_bindings.md.
#pragma once

#include <span>

#include "services/soap/catalogue.h"

namespace soap::catalogues {

std::span<const soap::CatalogueText> ShipperFiscal();

}  // namespace soap::catalogues
