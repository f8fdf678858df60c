// The namespace values that are the peers' and not ours to fix: the .NET and WCF framework
// namespaces and the hosts inside the services' own addresses. They are settings of the module
// (a settings file in the user's configuration folder, created with the defaults below), read
// when the bindings register at load. A catalogue names them in its namespace and SOAPAction
// templates as "{name}": "{datacontract_namespace_root}ApisulLog.Integracao.Modelo".
//
//   dotnet_service_namespace        http://tempuri.org/
//   datacontract_namespace_root     http://schemas.datacontract.org/2004/07/
//   serialization_arrays_namespace  http://schemas.microsoft.com/2003/10/Serialization/Arrays
//   message_namespace               http://schemas.microsoft.com/Message
//   delivery_tracking_host          (empty: no host is shipped)
//   meat_traceability_host          (empty)
//   freight_payment_host            (empty)
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "rtl/settings_file.h"

namespace soap {

// Every namespace setting with its default and comment, in the order of the file.
std::span<const rtl::SettingSpec> NamespaceSettingSpecs();

class NamespaceSettings {
  public:
    // The defaults.
    NamespaceSettings();
    // The file's values, the file created with the defaults when it is missing.
    static NamespaceSettings Load(const std::filesystem::path& file);

    // Raises for a name that is no namespace setting.
    const std::string& Value(std::string_view name) const;
    void Set(std::string_view name, std::string value);

    // The template with each "{name}" replaced by that setting's value; an unknown name or an
    // unclosed brace raises.
    std::string Expand(std::string_view text) const;

  private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace soap
