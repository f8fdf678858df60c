// What the shipper platform's tests share: every catalogue of its bindings read once, the
// registries its catalogues fill (one pair for the whole run, under the default namespace
// settings), and its contracts by label.
#pragma once

#include <string>
#include <string_view>

#include "soap/catalogue.h"
#include "soap/registries.h"

namespace soap::shipper {

// The data-contract root of the default settings followed by a dotted name.
std::string ContractNamespace(std::string_view dotted);

const CatalogueSet& Catalogues();
const Registries& ShipperRegistries();

// A registered contract by its label ("CTe(Embarcador.CTe)", "TipoPagamento"); raises when
// none is registered under it.
const TypeInfo& Contract(std::string_view label);
const RecordType& Record(std::string_view label);
const EnumType& Enumeration(std::string_view label);

}  // namespace soap::shipper
