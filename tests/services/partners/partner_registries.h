// The partner bindings as the tests read them: every catalogue registered into registries of the
// tests' own, as the module's load registers it, with the services' hosts set to names of the
// tests' own; the contracts by catalogue and label.
#pragma once

#include <string_view>

#include "services/soap/catalogue.h"
#include "services/soap/registries.h"
#include "services/soap/remotable.h"

namespace partners::testing {

inline constexpr const char* kDeliveryTrackingHost = "tracking.example";

const soap::Registries& PartnerRegistries();
const soap::Catalogue& PartnerCatalogue(std::string_view name);
const soap::RecordType& Record(std::string_view catalogue, std::string_view label);
const soap::ListType& ListOf(std::string_view catalogue, std::string_view label);
soap::RecordPtr New(std::string_view catalogue, std::string_view label);

}  // namespace partners::testing
