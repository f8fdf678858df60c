// The descriptions of the contracts a binding declares: the XML Schema scalars, record types
// (a type class, or an element class that derives from one and adds nothing), lists,
// enumerations and string aliases. A description is what a class is to the peer's schema: its
// label is only the program-side name (unique within one binding, "SMPModeloIntegracao2");
// its namespace and XML name live in the type registry, where the binding's registration puts
// them. Descriptions are built once from a catalogue and never change afterwards.
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "services/soap/member_flags.h"

namespace soap {

enum class ScalarKind {
    Short,         // xs:short, std::int16_t
    Int,           // xs:int, std::int32_t
    Long,          // xs:long, std::int64_t
    UnsignedByte,  // xs:unsignedByte, std::uint8_t
    Boolean,       // xs:boolean, bool
    Double,        // xs:double, double
    String,        // xs:string, std::string (UTF-8)
    DateTime,      // xs:dateTime, TXSDateTime
    Decimal,       // xs:decimal, TXSDecimal
    AnyType,       // xs:anyType, Variant
    Xml,           // an XML fragment written as the element it holds, XmlFragment
};

struct InitialValueHolder;  // value.h

class TypeInfo {
  public:
    enum class Kind { Scalar, Record, List, Enumeration, Alias };

    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;
    virtual ~TypeInfo();

    Kind kind() const { return kind_; }
    // "xs:int" for a scalar, the catalogue's label for a contract.
    const std::string& label() const { return label_; }

    // What a member of this type holds before it is set (value.h SharedInitialValue), made at
    // the first call and kept with the type.
    const InitialValueHolder& initial() const;

  protected:
    TypeInfo(Kind kind, std::string label);

  private:
    Kind kind_;
    std::string label_;
    mutable std::once_flag initialMade_;
    mutable std::unique_ptr<const InitialValueHolder> initial_;
};

class ScalarType : public TypeInfo {
  public:
    ScalarType(ScalarKind scalar, std::string label, std::string xsdName)
        : TypeInfo(Kind::Scalar, std::move(label)), scalar_(scalar), xsdName_(std::move(xsdName)) {}
    ScalarKind scalar() const { return scalar_; }
    // The local name in the XML Schema namespace ("int", "dateTime"); empty for Xml.
    const std::string& xsdName() const { return xsdName_; }

  private:
    ScalarKind scalar_;
    std::string xsdName_;
};

// The one description of each scalar kind.
const ScalarType& Scalar(ScalarKind kind);
// "xs:int" -> the int scalar, "xml" -> the fragment; null for anything else.
const ScalarType* FindScalar(std::string_view label);

class RecordType;

struct MemberInfo {
    std::string name;  // also its element's name
    const TypeInfo* type = nullptr;
    MemberFlags flags;
    const RecordType* declaredBy = nullptr;  // whose namespace qualifies the element
    std::size_t index = 0;                   // position among all members, the base's first

    bool IsOptional() const { return flags.Has(MemberFlag::Optional); }
};

class RecordType : public TypeInfo {
  public:
    explicit RecordType(std::string label) : TypeInfo(Kind::Record, std::move(label)) {}

    // The contract it extends (for an element class: its type class), or none.
    const RecordType* base() const { return base_; }
    // Every member, the base contract's first, in wire order.
    const std::vector<MemberInfo>& members() const { return members_; }
    // Only those it declares itself.
    std::vector<const MemberInfo*> ownMembers() const;
    const MemberInfo* FindMember(std::string_view name) const;
    // Itself, or a contract it extends at any depth.
    bool IsOrDerivesFrom(const RecordType& other) const;

    // While a catalogue is built: the base first, then the own members in order. The base must
    // have all its members already.
    void SetBase(const RecordType* base);
    void AddMember(std::string name, const TypeInfo* type, MemberFlags flags);

  private:
    const RecordType* base_ = nullptr;
    std::vector<MemberInfo> members_;
};

// A list contract: its items are of one type, a scalar, a record type (the items are records of
// that type class) or an enumeration. A list of xs:unsignedByte is a byte list, written as
// base64 text.
class ListType : public TypeInfo {
  public:
    ListType(std::string label, const TypeInfo* item)
        : TypeInfo(Kind::List, std::move(label)), item_(item) {}
    const TypeInfo& item() const { return *item_; }
    bool IsByteList() const;

  private:
    const TypeInfo* item_;
};

// Values travel as their names; the first value is the one a new member holds.
class EnumType : public TypeInfo {
  public:
    EnumType(std::string label, std::vector<std::string> values);
    const std::vector<std::string>& values() const { return values_; }
    // The position of a value's name (case kept), or values().size() when it has none.
    std::size_t IndexOf(std::string_view name) const;

  private:
    std::vector<std::string> values_;
};

// A result registered under a name of its own whose value is one text ("ObterDadosNFeResult").
class AliasType : public TypeInfo {
  public:
    AliasType(std::string label, const ScalarType& of)
        : TypeInfo(Kind::Alias, std::move(label)), of_(&of) {}
    const ScalarType& of() const { return *of_; }

  private:
    const ScalarType* of_;
};

}  // namespace soap
