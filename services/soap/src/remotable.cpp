#include "soap/remotable.h"

#include "rtl/exceptions.h"

namespace soap {

TRemotable::TRemotable(const RecordType& type)
    : type_(&type), specified_(type.members().size(), false) {
    values_.reserve(type.members().size());
    for (const MemberInfo& member : type.members())
        values_.push_back(InitialValue(*member.type));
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
    if (member.index >= values_.size() || &type_->members()[member.index] != &member)
        throw rtl::Exception(member.name + " is no member of " + type_->label());
    CheckFits(*member.type, value, type_->label() + "." + member.name);
    values_[member.index] = std::move(value);
    specified_[member.index] = true;
}

bool TRemotable::IsSpecified(const MemberInfo& member) const {
    return !member.IsOptional() || specified_[member.index];
}

}  // namespace soap
