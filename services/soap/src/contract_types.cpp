/*
 * Implements the type model: a fixed table of scalars, records that inherit members by copying
 * them, lists and enumerations. Scalar and FindScalar read the same table, one by kind and one by
 * label. A record is built in order, SetBase before AddMember, and lookups then scan a single flat
 * sequence of members. A type's initial value is made on first request and kept.
 */
#include "services/soap/contract_types.h"

#include <array>

#include "rtl/exceptions.h"
#include "services/soap/remotable.h"

namespace soap {
namespace {

// Scalar indexes this table by the numeric value of the kind, so the entries must stand in the
// order of ScalarKind's enumerators.
const std::array<ScalarType, 11>& Scalars() {
    static const std::array<ScalarType, 11> scalars = {
        ScalarType(ScalarKind::Short, "xs:short", "short"),
        ScalarType(ScalarKind::Int, "xs:int", "int"),
        ScalarType(ScalarKind::Long, "xs:long", "long"),
        ScalarType(ScalarKind::UnsignedByte, "xs:unsignedByte", "unsignedByte"),
        ScalarType(ScalarKind::Boolean, "xs:boolean", "boolean"),
        ScalarType(ScalarKind::Double, "xs:double", "double"),
        ScalarType(ScalarKind::String, "xs:string", "string"),
        ScalarType(ScalarKind::DateTime, "xs:dateTime", "dateTime"),
        ScalarType(ScalarKind::Decimal, "xs:decimal", "decimal"),
        ScalarType(ScalarKind::AnyType, "xs:anyType", "anyType"),
        ScalarType(ScalarKind::Xml, "xml", ""),
    };
    return scalars;
}

}  // namespace

TypeInfo::TypeInfo(Kind kind, std::string label) : kind_(kind), label_(std::move(label)) {}

TypeInfo::~TypeInfo() = default;

const InitialValueHolder& TypeInfo::initial() const {
    // Concurrent first callers wait for one construction. If it throws, the flag stays unset and
    // the next call tries again.
    std::call_once(initialMade_, [this] {
        initial_ =
            std::make_unique<const InitialValueHolder>(InitialValueHolder{InitialValue(*this)});
    });
    return *initial_;
}

const ScalarType& Scalar(ScalarKind kind) {
    return Scalars()[static_cast<std::size_t>(kind)];
}

const ScalarType* FindScalar(std::string_view label) {
    for (const ScalarType& scalar : Scalars()) {
        if (scalar.label() == label)
            return &scalar;
    }
    return nullptr;
}

std::vector<const MemberInfo*> RecordType::ownMembers() const {
    std::vector<const MemberInfo*> own;
    for (const MemberInfo& member : members_) {
        // Copied members keep the declaredBy of the record that added them, which is how inherited
        // ones are told apart here.
        if (member.declaredBy == this)
            own.push_back(&member);
    }
    return own;
}

const MemberInfo* RecordType::FindMember(std::string_view name) const {
    for (const MemberInfo& member : members_) {
        if (member.name == name)
            return &member;
    }
    return nullptr;
}

// The walk starts at the record itself, so a record counts as deriving from itself. Records are
// compared by address, not by label.
bool RecordType::IsOrDerivesFrom(const RecordType& other) const {
    for (const RecordType* type = this; type != nullptr; type = type->base_) {
        if (type == &other)
            return true;
    }
    return false;
}

void RecordType::SetBase(const RecordType* base) {
    // The base's members are copied now and must come first; members added to the base later are
    // not seen here.
    if (!members_.empty())
        throw rtl::Exception("the base of " + label() + " is set after its members");
    base_ = base;
    if (base != nullptr)
        members_ = base->members_;
}

void RecordType::AddMember(std::string name, const TypeInfo* type, MemberFlags flags) {
    if (FindMember(name) != nullptr)
        throw rtl::Exception(label() + " has two members named " + name);
    // The size is read before the push, so it is the new member's position: after a base with 3
    // members, the first own member gets 3.
    members_.push_back({std::move(name), type, flags, this, members_.size()});
}

// The kind is tested first because the cast is only valid for a scalar item.
bool ListType::IsByteList() const {
    return item_->kind() == Kind::Scalar &&
           static_cast<const ScalarType*>(item_)->scalar() == ScalarKind::UnsignedByte;
}

EnumType::EnumType(std::string label, std::vector<std::string> values)
    : TypeInfo(Kind::Enumeration, std::move(label)), values_(std::move(values)) {
    // The parameters have been moved from by now, so the check and the message use the stored
    // values and label.
    if (values_.empty())
        throw rtl::Exception("the enumeration " + this->label() + " has no values");
}

// An unknown name gives the number of values, so with 3 values a result of 3 means not found.
std::size_t EnumType::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < values_.size(); ++i) {
        if (values_[i] == name)
            return i;
    }
    return values_.size();
}

}  // namespace soap
