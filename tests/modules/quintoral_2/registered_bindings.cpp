/*
 * Fills one set of SOAP registries on first use and answers the census tests from it. PortsOf and
 * TypesOf copy the entries and keep those whose origin is the requested binding; RecordNamed
 * searches the result of TypesOf. The vectors are copies, while the types they point to belong to
 * registries that live until the process ends.
 */
#include "registered_bindings.h"

#include "modules/quintoral_2/service_bindings.h"
#include "services/soap/service_bindings.h"

namespace quintoral_2::testing {

const soap::Registries& RegisteredBindings::Registries() {
    struct Registered {
        // Declared before the registries, so it is built first and destroyed last.
        soap::ServiceBindings bindings{ServiceCatalogues(), RegistrationOrder()};
        soap::Registries registries;
        Registered() { bindings.Initialise(registries, soap::NamespaceSettings()); }
    };
    // A function-local static is initialised once, on the first call, even when threads race for
    // it.
    static const Registered registered;
    return registered.registries;
}

namespace {

// The entries one binding registered, in their order.
template <class Entry>
std::vector<Entry> RegisteredBy(std::vector<Entry> entries, std::string_view binding) {
    // The vector was passed by value, so erasing leaves the registry untouched, and the remaining
    // entries keep their relative order.
    std::erase_if(entries, [&](const Entry& entry) { return entry.origin != binding; });
    return entries;
}

}  // namespace

std::vector<soap::TInvokableClassRegistry::InterfaceEntry> RegisteredBindings::PortsOf(
    std::string_view binding) {
    return RegisteredBy(Registries().interfaces.Interfaces(), binding);
}

std::vector<soap::TRemotableTypeRegistry::TypeEntry> RegisteredBindings::TypesOf(
    std::string_view binding) {
    return RegisteredBy(Registries().types.Entries(), binding);
}

const soap::RecordType& RegisteredBindings::RecordNamed(std::string_view binding,
                                                        std::string_view name) {
    for (const auto& entry : TypesOf(binding)) {
        // The kind is checked before the cast, so a list of the same name is passed over. The
        // returned reference is to the type itself, not to the temporary entry.
        if (entry.name == name && entry.type->kind() == soap::TypeInfo::Kind::Record)
            return static_cast<const soap::RecordType&>(*entry.type);
    }
    // A reference cannot express "not found", so a wrong name ends the test with an exception.
    throw std::runtime_error("no record " + std::string(name) + " is registered");
}

std::string RegisteredBindings::MemberInfoOf(const soap::RecordType& contract,
                                             std::string_view member) {
    const auto info = Registries().types.MemberInfo(contract, member);
    return info ? info->Text() : "none";
}

}  // namespace quintoral_2::testing
