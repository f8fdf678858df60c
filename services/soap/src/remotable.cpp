#include "soap/remotable.h"

#include "rtl/exceptions.h"

namespace soap {

TRemotable::TRemotable(const RecordType& type) : type_(&type) {
    slots_.reserve(type.members().size());
    for (const MemberInfo& member : type.members())
        slots_.push_back({InitialValue(*member.type)});
}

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

void TRemotable::Set(const MemberInfo& member, Value value) {
    if (member.index >= slots_.size() || &type_->members()[member.index] != &member)
        throw rtl::Exception(member.name + " is no member of " + type_->label());
    if (!Fits(*member.type, value))  // the message is made only for a value that does not fit
        CheckFits(*member.type, value, type_->label() + "." + member.name);
    slots_[member.index] = {std::move(value), true};
}

bool TRemotable::IsSpecified(const MemberInfo& member) const {
    return !member.IsOptional() || slots_[member.index].specified;
}

}  // namespace soap
