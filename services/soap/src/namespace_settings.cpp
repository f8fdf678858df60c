/*
 * Holds the configurable parts of the services' namespaces and puts them into texts with {name}
 * placeholders. The table kSpecs fixes which settings exist: the constructor fills in every
 * default, Load replaces values from a file, and Set and Value refuse a name outside the table.
 * Expand resolves its placeholders through Value, so a misspelt one raises too.
 */
#include "services/soap/namespace_settings.h"

#include "rtl/exceptions.h"

namespace soap {
namespace {

// The framework namespaces are the published ones of .NET and WCF; the services' hosts are
// the peers' and no default is shipped for them.
constexpr rtl::SettingSpec kSpecs[] = {
    {"dotnet_service_namespace", "http://tempuri.org/",
     "namespace of the .NET services' ports and start of their SOAPAction values"},
    {"datacontract_namespace_root", "http://schemas.datacontract.org/2004/07/",
     "root of the WCF data-contract namespaces (followed by the contracts' CLR namespace)"},
    {"serialization_arrays_namespace", "http://schemas.microsoft.com/2003/10/Serialization/Arrays",
     "namespace of the WCF lists of plain values"},
    {"message_namespace", "http://schemas.microsoft.com/Message",
     "namespace of the WCF stream body of uploads"},
    {"delivery_tracking_host", "", "host of the delivery-tracking service's namespace address"},
    {"meat_traceability_host", "", "host of the meat-traceability upload service's namespace"},
    {"freight_payment_host", "", "host of the freight-payment transaction service's namespace"},
};

}  // namespace

std::span<const rtl::SettingSpec> NamespaceSettingSpecs() {
    return kSpecs;
}

NamespaceSettings::NamespaceSettings() {
    for (const rtl::SettingSpec& spec : kSpecs)
        values_.emplace(spec.name, spec.defaultValue);
}

// Starts from the defaults, so a setting that the loaded result does not name keeps its default.
NamespaceSettings NamespaceSettings::Load(const std::filesystem::path& file) {
    NamespaceSettings settings;
    for (auto& [name, value] :
         rtl::LoadSettingsFile(file, "Namespaces of the outside SOAP services.", kSpecs))
        settings.Set(name, std::move(value));
    return settings;
}

const std::string& NamespaceSettings::Value(std::string_view name) const {
    auto found = values_.find(name);
    if (found == values_.end())
        throw rtl::Exception("\"" + std::string(name) + "\" is no namespace setting");
    return found->second;
}

void NamespaceSettings::Set(std::string_view name, std::string value) {
    // Called only for its exception on an unknown name; it also guarantees that the find below
    // succeeds.
    Value(name);
    values_.find(name)->second = std::move(value);
}

// Inserted values are not searched for braces again, and a closing brace outside a placeholder is
// copied as it stands.
std::string NamespaceSettings::Expand(std::string_view text) const {
    std::string expanded;
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t open = text.find('{', position);
        // Without a further opening brace, open is npos and substr clips the length to the rest of
        // the text.
        expanded += text.substr(position, open - position);
        if (open == std::string_view::npos)
            break;
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos)
            throw rtl::Exception("unclosed brace in \"" + std::string(text) + "\"");
        // In "a{x}b", open is 1 and close is 3, so the name is the one character at 2 and the scan
        // goes on at 4.
        expanded += Value(text.substr(open + 1, close - open - 1));
        position = close + 1;
    }
    return expanded;
}

}  // namespace soap
