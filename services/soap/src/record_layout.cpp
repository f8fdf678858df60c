/*
 * Works out the wire names of a record type's members on first request and serves later requests
 * from layouts_, keyed by the type's address.
 */
#include "record_layout.h"

#include "wire_names.h"

namespace soap::wire {

const RecordLayout& RecordLayouts::Of(const RecordType& type) {
    const auto found = layouts_.find(&type);
    if (found != layouts_.end())
        return found->second;
    RecordLayout layout;
    layout.members.reserve(type.members().size());
    for (const MemberInfo& member : type.members()) {
        MemberLayout entry{&member,
                           elementOf_(member),
                           MemberItemName(registries_, type, member),
                           std::nullopt,
                           {}};
        entry.items = ItemElement(registries_, *member.type, entry.itemName,
                                  member.flags.Has(MemberFlag::Unqualified));
        // The reader matches the member's own element, except for an unbounded list, where it
        // matches the name of the items; the namespace stays the element's.
        entry.read = entry.element;
        if (member.flags.Has(MemberFlag::Unbounded)) {
            entry.read.name =
                ItemName(registries_, static_cast<const ListType&>(*member.type), entry.itemName);
            layout.hasUnboundedMembers = true;
        }
        layout.members.push_back(std::move(entry));
    }
    // References to unordered_map elements survive later insertions, so layouts already handed out
    // stay valid.
    return layouts_.emplace(&type, std::move(layout)).first->second;
}

}  // namespace soap::wire
