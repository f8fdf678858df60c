/*
 * Turns the declarations in catalogues into entries of the interface and type registries.
 * ServiceBindings resolves binding names to catalogues when it is built; Initialise then passes
 * each catalogue that is due to RegisterCatalogue, which sends its items in order to RegisterPort
 * or RegisterType. Namespace texts are expanded on the way, so the settings must be complete
 * before Initialise, and later changes to them do not reach what is already registered.
 */
#include "services/soap/service_bindings.h"

namespace soap {
namespace {

void RegisterPort(const PortDeclaration& declaration, TInvokableClassRegistry& interfaces,
                  const NamespaceSettings& settings, const std::string& origin) {
    const PortType& port = *declaration.port;
    interfaces.RegisterInterface(port, settings.Expand(declaration.nsTemplate),
                                 declaration.encoding, origin);
    // An absent template means that no default action is registered, which differs from
    // registering an empty one.
    if (declaration.actionTemplate)
        interfaces.RegisterDefaultSOAPAction(port, settings.Expand(*declaration.actionTemplate));
    if (declaration.document)
        interfaces.RegisterInvokeOptions(port, InvokeOption::Document);
    for (const OperationDeclaration& operation : declaration.operations) {
        const std::string& name = operation.operation->name;
        // Method information and parameter information are independent: an operation without the
        // first can still register the second below.
        if (operation.hasMethodInfo) {
            ExtendedInfo returnInfo;
            if (operation.returnName)
                returnInfo.Add(std::string(kReturnName), *operation.returnName);
            interfaces.RegisterMethodInfo(port, name, {}, std::move(returnInfo), operation.flags);
        }
        for (const ParamInfoDeclaration& param : operation.paramInfos) {
            ExtendedInfo info;
            // Only what is declared is added, so a lookup can tell an absent namespace or item
            // name from a given one.
            if (param.nsTemplate)
                info.Add(std::string(kNamespace), settings.Expand(*param.nsTemplate));
            if (param.itemName)
                info.Add(std::string(kArrayItemName), *param.itemName);
            interfaces.RegisterParamInfo(port, name, param.name, {}, std::move(info), param.flags);
        }
    }
}

// A contract that an earlier binding registered under the same identity (namespace and XML
// name) is skipped whole: its class keeps its first registration, and its item names are not
// appended a second time.
bool IsRegistered(const TypeDeclaration& declaration, const TRemotableTypeRegistry& types,
                  const std::string& ns) {
    const auto registered = types.XmlNameOf(*declaration.type);
    // The external name, where there is one, replaces the declared name as the XML name, so the
    // comparison has to use the same choice.
    const std::string& xmlName =
        declaration.externalName.empty() ? declaration.name : declaration.externalName;
    return registered && registered->ns == ns && registered->name == xmlName;
}

void RegisterType(const TypeDeclaration& declaration, TRemotableTypeRegistry& types,
                  const NamespaceSettings& settings, const std::string& origin) {
    const TypeInfo& type = *declaration.type;
    // Expanded before the check, because the registry holds expanded namespaces.
    std::string ns = settings.Expand(declaration.nsTemplate);
    if (IsRegistered(declaration, types, ns))
        return;
    // Lists, enumerations and aliases end here; item names are registered only for the members of
    // records.
    if (type.kind() != TypeInfo::Kind::Record) {
        types.RegisterXSInfo(type, std::move(ns), declaration.name, declaration.externalName,
                             origin);
        return;
    }
    types.RegisterXSClass(static_cast<const RecordType&>(type), std::move(ns), declaration.name,
                          declaration.externalName, origin);
    // Has to follow RegisterXSClass, since the registry drops member information for a type it
    // does not know.
    for (const auto& [member, itemName] : declaration.itemNames)
        types.RegisterExternalPropName(type, member, {{std::string(kArrayItemName), itemName}});
}

}  // namespace

void RegisterCatalogue(const Catalogue& catalogue, Registries& registries,
                       const NamespaceSettings& settings) {
    // An item holds either a port or a type; without a port, its type is dereferenced unchecked.
    for (const RegistrationItem& item : catalogue.registration()) {
        if (item.port)
            RegisterPort(*item.port, registries.interfaces, settings, catalogue.name());
        else
            RegisterType(*item.type, registries.types, settings, catalogue.name());
    }
}

ServiceBindings::ServiceBindings(std::span<const CatalogueText> catalogues,
                                 std::span<const std::string_view> bindingOrder)
    : catalogues_(catalogues) {
    // Stores the address of the catalogue found, which must therefore outlive the binding. The
    // order given here is the order of registration.
    for (std::string_view name : bindingOrder)
        bindings_.push_back({&catalogues_.Find(name)});
}

void ServiceBindings::Initialise(Registries& registries, const NamespaceSettings& settings) {
    for (Binding& binding : bindings_) {
        // Registers only when the counter is at zero, but counts every call: from 0, two calls
        // leave it at -2 and only the first registers.
        if (binding.loadCounter-- != 0)
            continue;
        RegisterCatalogue(*binding.catalogue, registries, settings);
    }
}

// Undoes one Initialise in the counters only; the registries keep their entries. Once a counter is
// back at zero, the next Initialise registers that catalogue again, so calls must be paired.
void ServiceBindings::Finalise() {
    for (Binding& binding : bindings_)
        ++binding.loadCounter;
}

}  // namespace soap
