// The client bindings of the outside SOAP services that the module carries: registered once
// when the module loads (the first call of an export, before its work), in the module's order,
// with the namespace settings of the file Quintoral_2_soap.ini in the settings folder (created
// with the documented defaults when missing). LibExit finalises them, which unregisters nothing.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "services/soap/catalogue.h"

namespace quintoral_2 {

// The settings file's name, without ".ini".
inline constexpr const char* kSoapSettingsName = "Quintoral_2_soap";

void RegisterServiceBindings();
void FinaliseServiceBindings();

// What the registration reads and in which order it registers, for a census that makes its own
// registries of them: every catalogue the module carries, and the bindings among them.
std::vector<soap::CatalogueText> ServiceCatalogues();
std::span<const std::string_view> RegistrationOrder();

}  // namespace quintoral_2
