// The client bindings of the outside SOAP services that the module carries: registered once
// when the module loads (the first call of an export, before its work), in the module's order,
// with the namespace settings of the file Quintoral_2_soap.ini in the settings folder (created
// with the documented defaults when missing). LibExit finalises them, which unregisters nothing.
#pragma once

namespace quintoral_2 {

// The settings file's name, without ".ini".
inline constexpr const char* kSoapSettingsName = "Quintoral_2_soap";

void RegisterServiceBindings();
void FinaliseServiceBindings();

}  // namespace quintoral_2
