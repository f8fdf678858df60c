/*
 * Gives the tests one shared set of catalogues, bindings and registries, and lookups over them.
 * Everything is built on first use through function-local statics: CatalogueTexts feeds Bindings,
 * whose Initialise fills the registries that RecordEntries and Contract read. Port goes to the
 * catalogues directly and does not need the registration to have run.
 */
#include "shipper_support.h"

#include <map>
#include <vector>

#include "rtl/exceptions.h"
#include "services/fiscal/shipper_fiscal.h"
#include "services/loads/shipper_loads.h"
#include "services/soap/namespace_settings.h"
#include "services/soap/service_bindings.h"

namespace soap::shipper {
namespace {

ServiceBindings& Bindings() {
    static ServiceBindings bindings(CatalogueTexts(), kPortBindings);
    return bindings;
}

}  // namespace

std::string ContractNamespace(std::string_view dotted) {
    return NamespaceSettings().Value("datacontract_namespace_root") + std::string(dotted);
}

std::span<const CatalogueText> CatalogueTexts() {
    // The function returns a span, so the vector behind it has to be static to stay alive.
    static const std::vector<CatalogueText> texts = [] {
        std::vector<CatalogueText> all;
        for (const auto& span : {catalogues::ShipperLoads(), catalogues::ShipperFiscal()})
            all.insert(all.end(), span.begin(), span.end());
        return all;
    }();
    return texts;
}

const CatalogueSet& Catalogues() {
    return Bindings().Catalogues();
}

const Registries& ShipperRegistries() {
    struct Registered {
        Registries registries;
        // The registries are filled in place, inside the object that is kept, and the static makes
        // this happen once however many tests ask.
        Registered() { Bindings().Initialise(registries, NamespaceSettings()); }
    };
    static const Registered registered;
    return registered.registries;
}

bool IsTypeClass(const TypeInfo& type) {
    return type.kind() == TypeInfo::Kind::Record &&
           static_cast<const RecordType&>(type).base() == nullptr;
}

std::vector<TRemotableTypeRegistry::TypeEntry> RecordEntries() {
    std::vector<TRemotableTypeRegistry::TypeEntry> records;
    for (const auto& entry : ShipperRegistries().types.Entries()) {
        if (IsTypeClass(*entry.type))
            records.push_back(entry);
    }
    return records;
}

const PortType& Port(std::string_view name) {
    for (std::string_view binding : kPortBindings) {
        const Catalogue& catalogue = Catalogues().Find(binding);
        for (const RegistrationItem& item : catalogue.registration()) {
            // Registration items that are not ports have a null port and are passed over.
            if (item.port != nullptr && item.port->port->name() == name)
                return *item.port->port;
        }
    }
    throw rtl::Exception("no shipper port is named " + std::string(name));
}

const TypeInfo& Contract(std::string_view label) {
    // The transparent comparator lets find take a string_view without building a string. On a
    // repeated label emplace keeps the first entry.
    static const std::map<std::string, const TypeInfo*, std::less<>> byLabel = [] {
        std::map<std::string, const TypeInfo*, std::less<>> map;
        for (const auto& entry : ShipperRegistries().types.Entries())
            map.emplace(entry.type->label(), entry.type);
        return map;
    }();
    const auto found = byLabel.find(label);
    if (found == byLabel.end())
        throw rtl::Exception("no shipper contract is labelled " + std::string(label));
    return *found->second;
}

const RecordType& Record(std::string_view label) {
    // The cast is to a reference, so a label that belongs to another kind of contract throws
    // std::bad_cast.
    return dynamic_cast<const RecordType&>(Contract(label));
}

const EnumType& Enumeration(std::string_view label) {
    return dynamic_cast<const EnumType&>(Contract(label));
}

}  // namespace soap::shipper
