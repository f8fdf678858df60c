// The type registry: under which namespace and XML name each contract travels, and the extra
// information of its members (the item names of list members). It behaves as the bindings rely
// on:
//   - RegisterXSClass and RegisterXSInfo append an entry whose XML name is the external name
//     when one is given, else the name; the same type under the same name again is ignored;
//   - RegisterExternalPropName appends to the type's first entry and is dropped without notice
//     when the type is not registered yet;
//   - a type answers the namespace and XML name of its first entry; a namespace and XML name
//     answer the first type registered under them (the type class, registered before its
//     element class); a member's information is looked up on its contract's entry and then on
//     those of the contracts it extends, in turn.
// Every operation holds the registry's lock for its whole run; lookups answer copies.
#pragma once

#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "services/soap/contract_types.h"
#include "services/soap/extended_info.h"

namespace soap {

struct QName {
    std::string ns;  // "" for no namespace
    std::string name;
    bool operator==(const QName&) const = default;
};

class TRemotableTypeRegistry {
  public:
    struct TypeEntry {
        const TypeInfo* type = nullptr;
        std::string ns;
        std::string name;
        std::string externalName;
        std::vector<std::pair<std::string, ExtendedInfo>> memberInfos;  // member name, info
        std::string origin;  // the binding that registered it

        const std::string& XmlName() const { return externalName.empty() ? name : externalName; }
    };

    // A record type: a type class or an element class.
    void RegisterXSClass(const RecordType& type, std::string ns, std::string name,
                         std::string externalName, std::string origin = {});
    // A list, an enumeration or a string alias.
    void RegisterXSInfo(const TypeInfo& type, std::string ns, std::string name,
                        std::string externalName, std::string origin = {});
    void RegisterExternalPropName(const TypeInfo& type, std::string member, ExtendedInfo info);

    std::optional<QName> XmlNameOf(const TypeInfo& type) const;
    const TypeInfo* TypeFor(std::string_view ns, std::string_view xmlName) const;
    std::optional<ExtendedInfo> MemberInfo(const RecordType& type, std::string_view member) const;
    // Whether some type is registered in that namespace.
    bool HasNamespace(std::string_view ns) const;

    // In the order of registration.
    std::vector<TypeEntry> Entries() const;

  private:
    void Append(const TypeInfo& type, std::string ns, std::string name, std::string externalName,
                std::string origin);
    const TypeEntry* FirstEntryOf(const TypeInfo& type) const;
    TypeEntry* FirstEntryOf(const TypeInfo& type);

    mutable std::mutex mutex_;
    std::vector<TypeEntry> entries_;
    // The place of each type's first entry: a writer asks it for every member it writes.
    std::unordered_map<const TypeInfo*, std::size_t> firstEntries_;
    std::set<std::string, std::less<>> namespaces_;
};

}  // namespace soap
