/*
 * Decides whether a value may stand where a type is expected, and gives a type the value it starts
 * with. Fits answers yes or no, and CheckFits turns a no into an exception worded with the help of
 * Describe. Fits asks HoldsNoValue first, so an absent value fits every type. A list passes each
 * new item through the same check, and an enumeration value checks its index when it is made. Both
 * keep the address of their type, which must therefore outlive them.
 */
#include "services/soap/value.h"

#include "overloaded.h"
#include "rtl/exceptions.h"
#include "services/soap/remotable.h"

namespace soap {
namespace {
// The alternative a scalar of that kind is held in.
bool HoldsScalar(ScalarKind kind, const Value& value) {
    // The match is exact, without widening: an std::int32_t does not fit a Long, which is held as
    // std::int64_t.
    switch (kind) {
        case ScalarKind::Short:
            return std::holds_alternative<std::int16_t>(value);
        case ScalarKind::Int:
            return std::holds_alternative<std::int32_t>(value);
        case ScalarKind::Long:
            return std::holds_alternative<std::int64_t>(value);
        case ScalarKind::UnsignedByte:
            return std::holds_alternative<std::uint8_t>(value);
        case ScalarKind::Boolean:
            return std::holds_alternative<bool>(value);
        case ScalarKind::Double:
            return std::holds_alternative<double>(value);
        case ScalarKind::String:
            return std::holds_alternative<std::string>(value);
        case ScalarKind::DateTime:
            return std::holds_alternative<TXSDateTime>(value);
        case ScalarKind::Decimal:
            return std::holds_alternative<TXSDecimal>(value);
        case ScalarKind::AnyType:
            return std::holds_alternative<Variant>(value);
        case ScalarKind::Xml:
            return std::holds_alternative<XmlFragment>(value);
    }
    return false;
}

}  // namespace

bool Fits(const TypeInfo& type, const Value& value) {
    // Asked before the switch because the record case below dereferences its pointer: a null one
    // has already been answered here.
    if (HoldsNoValue(value))
        return true;
    switch (type.kind()) {
        case TypeInfo::Kind::Scalar:
            return HoldsScalar(static_cast<const ScalarType&>(type).scalar(), value);
        case TypeInfo::Kind::Alias:
            return HoldsScalar(static_cast<const AliasType&>(type).of().scalar(), value);
        case TypeInfo::Kind::Record: {
            const auto* record = std::get_if<RecordPtr>(&value);
            // A record of a derived type fits where its base is expected.
            return record != nullptr &&
                   (*record)->Type().IsOrDerivesFrom(static_cast<const RecordType&>(type));
        }
        case TypeInfo::Kind::List: {
            const auto& list = static_cast<const ListType&>(type);
            // Bytes are held in a ByteList of their own, not in a List with one item per byte.
            if (list.IsByteList())
                return std::holds_alternative<ByteList>(value);
            const auto* held = std::get_if<List>(&value);
            // Types are compared by address, so a list fits only the very type object it was made
            // with, not another one that looks the same.
            return held != nullptr && &held->Type() == &list;
        }
        case TypeInfo::Kind::Enumeration: {
            const auto* held = std::get_if<EnumValue>(&value);
            return held != nullptr && &held->Type() == &type;
        }
    }
    return false;
}

EnumValue::EnumValue(const EnumType& type, std::size_t index) : type_(&type), index_(index) {
    // Indexes count from zero: with three values, 0 to 2 are taken and 3 is refused.
    if (index >= type.values().size())
        throw rtl::Exception("the enumeration " + type.label() + " has no value " +
                             std::to_string(index));
}

EnumValue::EnumValue(const EnumType& type, std::string_view name)
    : type_(&type), index_(type.IndexOf(name)) {
    // IndexOf answers an unknown name with the number of values, one past the last index, so that
    // result has to be refused here.
    if (index_ == type.values().size())
        throw rtl::Exception("\"" + std::string(name) + "\" is no value of the enumeration " +
                             type.label());
}

List::List(const ListType& type) : type_(&type) {}
List::List(List&&) noexcept = default;
List& List::operator=(List&&) noexcept = default;
List::~List() = default;

// Takes the item over once it fits the list's item type. An item without a value fits too and
// keeps its place, so the items after it keep their indexes.
void List::Add(Value item) {
    if (!Fits(type_->item(), item))  // the message is made only for a value that does not fit
        CheckFits(type_->item(), item, "an item of " + type_->label());
    items_.push_back(std::move(item));
}

std::size_t List::Count() const {
    return items_.size();
}

const Value& List::operator[](std::size_t index) const {
    // With two items, index 2 is the first one refused; an empty list refuses every index.
    if (index >= items_.size())
        throw rtl::Exception(type_->label() + " has no item " + std::to_string(index));
    return items_[index];
}

// Numbers start at zero, booleans at false, strings and lists empty, and an enumeration at its
// first value. A record starts as no value rather than as an empty record.
Value InitialValue(const TypeInfo& type) {
    switch (type.kind()) {
        case TypeInfo::Kind::Scalar:
        case TypeInfo::Kind::Alias: {
            const ScalarKind kind = type.kind() == TypeInfo::Kind::Alias
                                        ? static_cast<const AliasType&>(type).of().scalar()
                                        : static_cast<const ScalarType&>(type).scalar();
            switch (kind) {
                case ScalarKind::Short:
                    return std::int16_t{0};
                case ScalarKind::Int:
                    return std::int32_t{0};
                case ScalarKind::Long:
                    return std::int64_t{0};
                case ScalarKind::UnsignedByte:
                    return std::uint8_t{0};
                case ScalarKind::Boolean:
                    return false;
                case ScalarKind::Double:
                    return 0.0;
                case ScalarKind::String:
                    return std::string();
                // Date-times, decimals, variants and XML fragments start without a value.
                default:
                    return std::monostate();
            }
        }
        case TypeInfo::Kind::List: {
            const auto& list = static_cast<const ListType&>(type);
            if (list.IsByteList())
                return ByteList();
            return List(list);
        }
        case TypeInfo::Kind::Enumeration:
            // Throws for an enumeration without values, as index 0 is then out of range.
            return EnumValue(static_cast<const EnumType&>(type), std::size_t{0});
        case TypeInfo::Kind::Record:
            return std::monostate();
    }
    return std::monostate();
}

// The argument what opens the sentence, so it must be a noun phrase. For a list labelled L with
// items labelled I, a wrong string gives "an item of L is I; an xs:string was given".
void CheckFits(const TypeInfo& type, const Value& value, std::string_view what) {
    if (!Fits(type, value))
        throw rtl::Exception(std::string(what) + " is " + type.label() + "; " + Describe(value) +
                             " was given");
}

std::string Describe(const Value& value) {
    return std::visit(
        Overloaded{
            [](const std::monostate&) -> std::string { return "no value"; },
            [](const std::int16_t&) -> std::string { return "an xs:short"; },
            [](const std::int32_t&) -> std::string { return "an xs:int"; },
            [](const std::int64_t&) -> std::string { return "an xs:long"; },
            [](const std::uint8_t&) -> std::string { return "an xs:unsignedByte"; },
            [](const bool&) -> std::string { return "an xs:boolean"; },
            [](const double&) -> std::string { return "an xs:double"; },
            [](const std::string&) -> std::string { return "an xs:string"; },
            [](const TXSDateTime&) -> std::string { return "an xs:dateTime"; },
            [](const TXSDecimal&) -> std::string { return "an xs:decimal"; },
            [](const RecordPtr& record) -> std::string {
                // A null pointer is described as no value, in line with HoldsNoValue.
                return record ? "a record " + record->Type().label() : "no value";
            },
            [](const List& list) -> std::string { return "a list " + list.Type().label(); },
            [](const EnumValue& enumValue) -> std::string {
                return "a value of " + enumValue.Type().label();
            },
            [](const Variant&) -> std::string { return "a variant"; },
            [](const XmlFragment&) -> std::string { return "an XML fragment"; },
            [](const ByteList&) -> std::string { return "a byte list"; },
        },
        value);
}

// Absence has three forms: the empty alternative, a null record pointer and an empty variant.
// Zero, false, an empty string and an empty list are values.
bool HoldsNoValue(const Value& value) {
    if (std::holds_alternative<std::monostate>(value))
        return true;
    if (const auto* record = std::get_if<RecordPtr>(&value))
        return *record == nullptr;
    if (const auto* variant = std::get_if<Variant>(&value))
        return variant->IsEmpty();
    return false;
}

}  // namespace soap
