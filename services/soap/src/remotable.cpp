#include "services/soap/remotable.h"

#include <algorithm>

#include "rtl/exceptions.h"

namespace soap {
namespace {

// The first slot of that member or of one after it.
template <class Slots>
auto AtOrAfter(Slots& slots, std::size_t member) {
    return std::lower_bound(
        slots.begin(), slots.end(), member,
        [](const auto& slot, std::size_t wanted) { return slot.member < wanted; });
}

}  // namespace

TRemotable::TRemotable(const RecordType& type) : type_(&type) {}

const MemberInfo& TRemotable::Member(std::string_view name) const {
    const MemberInfo* member = type_->FindMember(name);
    if (member == nullptr)
        throw rtl::Exception(type_->label() + " has no member " + std::string(name));
    return *member;
}

const Value& TRemotable::Get(std::string_view member) const {
    return Get(Member(member));
}

void TRemotable::Set(std::string_view member, Value value) {
    Set(Member(member), std::move(value));
}

bool TRemotable::IsSpecified(std::string_view member) const {
    return IsSpecified(Member(member));
}

const TRemotable::Slot* TRemotable::Find(std::size_t member) const {
    if (set_.empty() || set_.back().member < member)
        return nullptr;  // a reader asks before each member it sets, in member order
    const auto found = AtOrAfter(set_, member);
    return found != set_.end() && found->member == member ? &*found : nullptr;
}

const Value& TRemotable::Get(const MemberInfo& member) const {
    const Slot* slot = Find(member.index);
    return slot != nullptr ? slot->value : SharedInitialValue(*member.type);
}

void TRemotable::Set(const MemberInfo& member, Value value) {
    if (member.index >= type_->members().size() || &type_->members()[member.index] != &member)
        throw rtl::Exception(member.name + " is no member of " + type_->label());
    if (!Fits(*member.type, value))  // the message is made only for a value that does not fit
        CheckFits(*member.type, value, type_->label() + "." + member.name);
    // Readers and fillers mostly set members in their order.
    if (set_.empty() || set_.back().member < member.index) {
        set_.push_back({member.index, std::move(value)});
        return;
    }
    const auto at = AtOrAfter(set_, member.index);
    if (at->member == member.index)
        at->value = std::move(value);
    else
        set_.insert(at, {member.index, std::move(value)});
}

bool TRemotable::IsSpecified(const MemberInfo& member) const {
    return !member.IsOptional() || IsSet(member);
}

}  // namespace soap
