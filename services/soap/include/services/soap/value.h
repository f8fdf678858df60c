// The values that members, list items, parameters and results hold. A contract object owns
// everything inside it outright: a record member holds its record, a list holds its items, and
// setting a member hands the value over (std::move), so no object ever has two owners and
// releasing a record releases the whole tree below it.
//
// No value (std::monostate) is the state of a record, date-time, decimal, fragment or variant
// member that holds nothing, and of any member read as xsi:nil; it writes as xsi:nil where the
// member is nillable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "services/soap/byte_list.h"
#include "services/soap/contract_types.h"
#include "services/soap/variant.h"
#include "services/soap/xml_fragment.h"
#include "services/soap/xs_date_time.h"
#include "services/soap/xs_decimal.h"

namespace soap {

class TRemotable;
class List;

// One value of an enumeration, by position; it travels as its name.
class EnumValue {
  public:
    EnumValue(const EnumType& type, std::size_t index);
    // Raises when the enumeration has no value of that name (case counts).
    EnumValue(const EnumType& type, std::string_view name);

    const EnumType& Type() const { return *type_; }
    std::size_t Index() const { return index_; }
    const std::string& Name() const { return type_->values()[index_]; }
    bool operator==(const EnumValue& other) const {
        return type_ == other.type_ && index_ == other.index_;
    }

  private:
    const EnumType* type_;
    std::size_t index_;
};

using RecordPtr = std::unique_ptr<TRemotable>;

using Value = std::variant<std::monostate, std::int16_t, std::int32_t, std::int64_t, std::uint8_t,
                           bool, double, std::string, TXSDateTime, TXSDecimal, RecordPtr, List,
                           EnumValue, Variant, XmlFragment, ByteList>;

// The items of a list contract, in order; each is checked against the list's item type when it
// is added. A record item may be no value (an item read as xsi:nil).
class List {
  public:
    explicit List(const ListType& type);
    List(List&&) noexcept;
    List& operator=(List&&) noexcept;
    ~List();

    const ListType& Type() const { return *type_; }
    void Add(Value item);
    std::size_t Count() const;
    const Value& operator[](std::size_t index) const;

  private:
    const ListType* type_;
    std::vector<Value> items_;
};

// What a member, parameter or list item of this type holds before anything is set: zero, false,
// the empty text, the first enumeration value, an empty list; no value for the rest.
Value InitialValue(const TypeInfo& type);

struct InitialValueHolder {
    Value value;
};

// The same value, made once for each type and kept with it: what a record answers for a member
// it has not set.
inline const Value& SharedInitialValue(const TypeInfo& type) {
    return type.initial().value;
}

// Whether the value can be held by that type: not another scalar kind, a record of an unrelated
// type, a list or enumeration of another type. No value fits every type.
bool Fits(const TypeInfo& type, const Value& value);
// Raises, naming what (a member, a parameter, an item), when the value does not fit.
void CheckFits(const TypeInfo& type, const Value& value, std::string_view what);

// "xs:short", "a record TipoCarga2", "a list ArrayOfCoordenada", "no value", for messages.
std::string Describe(const Value& value);

bool HoldsNoValue(const Value& value);

}  // namespace soap
