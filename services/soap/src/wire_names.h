// The names on the wire that the writer and the reader both derive from the registries: a
// contract's namespace, a member's element, a list's item element (the registered item name,
// else the item type's XML name: "Line" for a list of Line2, "int" for a list of xs:int).
#pragma once

#include <optional>
#include <string>

#include "services/soap/registries.h"

namespace soap::wire {

// How the reader's errors describe the namespace of an element it refuses.
inline constexpr const char* kForeignNamespace = "a namespace in which no contract is registered";

// The namespace and XML name a contract travels under; raises when it is not registered.
QName RegisteredName(const Registries& registries, const TypeInfo& type);
std::string ContractNamespace(const Registries& registries, const TypeInfo& type);
// The member's name, in its declaring contract's namespace or in none when unqualified.
QName MemberElement(const Registries& registries, const MemberInfo& member);
// The item name registered for the member on its contract or the contracts it extends.
std::optional<std::string> MemberItemName(const Registries& registries, const RecordType& owner,
                                          const MemberInfo& member);
std::string ItemName(const Registries& registries, const ListType& list,
                     const std::optional<std::string>& registered);
// The element of the items of a value of that type, for a list other than a byte list: the item
// name in the list contract's namespace, or in none when the element holding the list is
// unqualified (the schema's local form holds for the items too); none for other types.
std::optional<QName> ItemElement(const Registries& registries, const TypeInfo& type,
                                 const std::optional<std::string>& registered, bool unqualified);

}  // namespace soap::wire
