// What the shipper platform's tests share: every catalogue of its bindings read once, the
// registries its four ports fill in their order (one pair for the whole run, under the default
// namespace settings), its ports and its contracts by label.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "services/soap/catalogue.h"
#include "services/soap/registries.h"
#include "services/soap/service_bindings.h"

namespace soap::shipper {

// The ports' bindings in the order they register.
inline constexpr std::array<std::string_view, 4> kPortBindings = {"shipper_loads", "shipper_nfe",
                                                                  "shipper_cte", "shipper_mdfe"};

// The data-contract root of the default settings followed by a dotted name.
std::string ContractNamespace(std::string_view dotted);

// Every catalogue of the platform: those of services/loads, then those of services/fiscal.
std::span<const CatalogueText> CatalogueTexts();
const CatalogueSet& Catalogues();
// Registered once by ServiceBindings over CatalogueTexts() in the order of kPortBindings.
const Registries& ShipperRegistries();

// A record type, not an element class.
bool IsTypeClass(const TypeInfo& type);
// The registry's entries of the record types, one per record type, in registration order.
std::vector<TRemotableTypeRegistry::TypeEntry> RecordEntries();

// A port by its interface name ("ICargas").
const PortType& Port(std::string_view name);

// A registered contract by its label ("CTe(Embarcador.CTe)", "TipoPagamento"); raises when
// none is registered under it.
const TypeInfo& Contract(std::string_view label);
const RecordType& Record(std::string_view label);
const EnumType& Enumeration(std::string_view label);

}  // namespace soap::shipper
