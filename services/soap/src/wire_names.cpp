/*
 * Derives wire names from the registries and keeps no state. Every namespace other than the empty
 * one goes through RegisteredName, so a contract unknown to the registry raises there instead of
 * yielding an element without a namespace.
 */
#include "wire_names.h"

#include "rtl/exceptions.h"

namespace soap::wire {

QName RegisteredName(const Registries& registries, const TypeInfo& type) {
    const auto name = registries.types.XmlNameOf(type);
    if (!name)
        throw rtl::Exception("the contract " + type.label() + " is not registered");
    return *name;
}

std::string ContractNamespace(const Registries& registries, const TypeInfo& type) {
    return RegisteredName(registries, type).ns;
}

QName MemberElement(const Registries& registries, const MemberInfo& member) {
    // Tested first, so an unqualified member needs neither declaredBy nor a registered contract
    // here.
    if (member.flags.Has(MemberFlag::Unqualified))
        return {std::string(), member.name};
    // The namespace follows the contract that declares the member, not the record being handled,
    // so an inherited member keeps its base contract's namespace.
    return {ContractNamespace(registries, *member.declaredBy), member.name};
}

std::optional<std::string> MemberItemName(const Registries& registries, const RecordType& owner,
                                          const MemberInfo& member) {
    if (const auto info = registries.types.MemberInfo(owner, member.name))
        return info->Find(kArrayItemName);
    return std::nullopt;
}

std::string ItemName(const Registries& registries, const ListType& list,
                     const std::optional<std::string>& registered) {
    if (registered)
        return *registered;
    const TypeInfo& item = list.item();
    if (item.kind() == TypeInfo::Kind::Scalar)
        return static_cast<const ScalarType&>(item).xsdName();
    return RegisteredName(registries, item).name;
}

std::optional<QName> ItemElement(const Registries& registries, const TypeInfo& type,
                                 const std::optional<std::string>& registered, bool unqualified) {
    if (type.kind() != TypeInfo::Kind::List)
        return std::nullopt;
    const auto& list = static_cast<const ListType&>(type);
    // A byte list has the kind List too, but travels as one text without item elements; leaving
    // here also spares it the registry lookup below.
    if (list.IsByteList())
        return std::nullopt;
    return QName{unqualified ? std::string() : ContractNamespace(registries, list),
                 ItemName(registries, list, registered)};
}

}  // namespace soap::wire
