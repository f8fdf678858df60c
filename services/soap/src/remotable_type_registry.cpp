/*
 * Keeps the registered types with their namespaces, XML names and member information, and answers
 * lookups from type to XML name and back. A type can have several entries under different names;
 * firstEntries_ points to its first, which supplies its XML name and holds its member information.
 * The methods that use this state lock mutex_, while FirstEntryOf leaves the locking to its
 * caller.
 */
#include "services/soap/remotable_type_registry.h"

#include "rtl/exceptions.h"

namespace soap {

void TRemotableTypeRegistry::RegisterXSClass(const RecordType& type, std::string ns,
                                             std::string name, std::string externalName,
                                             std::string origin) {
    Append(type, std::move(ns), std::move(name), std::move(externalName), std::move(origin));
}

void TRemotableTypeRegistry::RegisterXSInfo(const TypeInfo& type, std::string ns, std::string name,
                                            std::string externalName, std::string origin) {
    // Records have their own entry point, RegisterXSClass, and scalars are not accepted at all.
    if (type.kind() == TypeInfo::Kind::Record || type.kind() == TypeInfo::Kind::Scalar)
        throw rtl::Exception("RegisterXSInfo takes a list, an enumeration or an alias, not " +
                             type.label());
    Append(type, std::move(ns), std::move(name), std::move(externalName), std::move(origin));
}

void TRemotableTypeRegistry::Append(const TypeInfo& type, std::string ns, std::string name,
                                    std::string externalName, std::string origin) {
    std::lock_guard lock(mutex_);
    for (const TypeEntry& entry : entries_) {
        // Only the type and the name are compared, so a repeat with another namespace leaves the
        // first entry unchanged.
        if (entry.type == &type && entry.name == name)
            return;
    }
    // Must precede the push_back, while size() is still the index the new entry will get: with 3
    // entries stored, that is 3. For a type already present, emplace changes nothing, so its first
    // entry stays the first.
    firstEntries_.emplace(&type, entries_.size());
    // Copies ns, so it has to come before the move below.
    namespaces_.insert(ns);
    entries_.push_back(
        {&type, std::move(ns), std::move(name), std::move(externalName), {}, std::move(origin)});
}

void TRemotableTypeRegistry::RegisterExternalPropName(const TypeInfo& type, std::string member,
                                                      ExtendedInfo info) {
    std::lock_guard lock(mutex_);
    // A type without an entry is passed over silently, so the type must be registered before its
    // member information.
    if (TypeEntry* entry = FirstEntryOf(type))
        entry->memberInfos.emplace_back(std::move(member), std::move(info));
}

std::optional<QName> TRemotableTypeRegistry::XmlNameOf(const TypeInfo& type) const {
    std::lock_guard lock(mutex_);
    if (const TypeEntry* entry = FirstEntryOf(type))
        return QName{entry->ns, entry->XmlName()};
    return std::nullopt;
}

const TypeInfo* TRemotableTypeRegistry::TypeFor(std::string_view ns,
                                                std::string_view xmlName) const {
    std::lock_guard lock(mutex_);
    // Entries are searched in registration order, so of two types with the same namespace and XML
    // name the earlier one is returned.
    for (const TypeEntry& entry : entries_) {
        if (entry.ns == ns && entry.XmlName() == xmlName)
            return entry.type;
    }
    return nullptr;
}

std::optional<ExtendedInfo> TRemotableTypeRegistry::MemberInfo(const RecordType& type,
                                                               std::string_view member) const {
    std::lock_guard lock(mutex_);
    // Goes from the type itself up through its bases, so information on a derived type hides that
    // on a base. Levels without an entry are skipped rather than ending the search.
    for (const RecordType* level = &type; level != nullptr; level = level->base()) {
        const TypeEntry* entry = FirstEntryOf(*level);
        if (entry == nullptr)
            continue;
        for (const auto& [name, info] : entry->memberInfos) {
            if (name == member)
                return info;
        }
    }
    return std::nullopt;
}

bool TRemotableTypeRegistry::HasNamespace(std::string_view ns) const {
    std::lock_guard lock(mutex_);
    return namespaces_.contains(ns);
}

std::vector<TRemotableTypeRegistry::TypeEntry> TRemotableTypeRegistry::Entries() const {
    std::lock_guard lock(mutex_);
    // The copy lets the caller iterate without holding the lock.
    return entries_;
}

// Call with mutex_ held, and do not keep the pointer after releasing it: a later registration can
// move the entries, which is also why the map stores indexes.
const TRemotableTypeRegistry::TypeEntry* TRemotableTypeRegistry::FirstEntryOf(
    const TypeInfo& type) const {
    const auto found = firstEntries_.find(&type);
    return found == firstEntries_.end() ? nullptr : &entries_[found->second];
}

TRemotableTypeRegistry::TypeEntry* TRemotableTypeRegistry::FirstEntryOf(const TypeInfo& type) {
    const auto found = firstEntries_.find(&type);
    return found == firstEntries_.end() ? nullptr : &entries_[found->second];
}

}  // namespace soap
