// The wire names of a record type's members, worked out from the registries once per message
// for each record type it holds: an answer of 10,000 loads would otherwise ask the registries,
// under their lock, for the same 269 names 10,000 times.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "services/soap/contract_types.h"
#include "services/soap/registries.h"

namespace soap::wire {

struct MemberLayout {
    const MemberInfo* member = nullptr;
    QName element;                        // the member's own element
    std::optional<std::string> itemName;  // registered for the member
    std::optional<QName> items;           // a list's items, where the list has its own element
    QName read;  // what the reader matches: the element, an unbounded list's items' element
};

struct RecordLayout {
    std::vector<MemberLayout> members;  // in member order
    bool hasUnboundedMembers = false;
};

class RecordLayouts {
  public:
    // elementOf: a member's own element, by the rules of the message's style (wire_names.h
    // MemberElement for document/literal).
    RecordLayouts(const Registries& registries, std::function<QName(const MemberInfo&)> elementOf)
        : registries_(registries), elementOf_(std::move(elementOf)) {}

    const RecordLayout& Of(const RecordType& type);

  private:
    const Registries& registries_;
    std::function<QName(const MemberInfo&)> elementOf_;
    std::unordered_map<const RecordType*, RecordLayout> layouts_;
};

}  // namespace soap::wire
