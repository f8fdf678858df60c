/*
 * Fills contracts with telling values and checks that writing, reading and writing again changes
 * nothing. Filled asks ValueOf for each member's value, and ValueOf calls Filled again for records
 * and itself for list items, with the depth ending the recursion. RecordsOf supplies the types to
 * run through, and ExpectRoundTrip does the comparison against the tests' shared registries.
 */
#include "round_trips.h"

#include <gtest/gtest.h>

#include "partner_registries.h"
#include "services/soap/message_reader.h"
#include "services/soap/message_writer.h"

namespace partners::testing {
namespace {

using soap::ScalarKind;
using soap::TypeInfo;
using soap::Value;

Value ScalarValue(ScalarKind kind) {
    switch (kind) {
        case ScalarKind::Short:
            return std::int16_t{-32768};
        case ScalarKind::Int:
            return std::int32_t{2147483647};
        case ScalarKind::Long:
            // This needs more than 32 bits, so a Long narrowed to an Int on the way would show.
            return std::int64_t{-9000000000};
        case ScalarKind::UnsignedByte:
            return std::uint8_t{255};
        case ScalarKind::Boolean:
            return true;
        case ScalarKind::Double:
            return -23.5505;
        case ScalarKind::String:
            return std::string("Ação & <fim>");
        case ScalarKind::DateTime:
            return soap::TXSDateTime::Parse("2024-02-29T23:59:59.125-03:00");
        case ScalarKind::Decimal:
            // Passing through a binary number would lose the outer zeros, so they prove that the
            // text is kept.
            return soap::TXSDecimal("-0012.3400");
        case ScalarKind::AnyType:
            return soap::Variant(soap::Variant::Scalar(std::int32_t{7}));
        case ScalarKind::Xml:
            return soap::XmlFragment(
                R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" id="NewDataSet">)"
                R"(<xs:element name="Table"/></xs:schema>)");
    }
    return {};
}

// Only entering a record lowers the depth; a list hands it on unchanged. From depth 2, a record
// inside a record is filled at 1, the next one at 0, and a record member of that last one gets no
// value.
Value ValueOf(const TypeInfo& type, int depth) {
    switch (type.kind()) {
        case TypeInfo::Kind::Scalar:
            return ScalarValue(static_cast<const soap::ScalarType&>(type).scalar());
        case TypeInfo::Kind::Alias:
            return std::string("um texto");
        case TypeInfo::Kind::Enumeration: {
            const auto& enumeration = static_cast<const soap::EnumType&>(type);
            // Takes the last value, so the enumeration must have at least one.
            return soap::EnumValue(enumeration, enumeration.values().size() - 1);
        }
        case TypeInfo::Kind::Record:
            if (depth == 0)
                return {};
            return Filled(static_cast<const soap::RecordType&>(type), depth - 1);
        case TypeInfo::Kind::List: {
            const auto& listType = static_cast<const soap::ListType&>(type);
            if (listType.IsByteList())
                return soap::ByteList({0, 'A', 255});
            soap::List list(listType);
            for (int i = 0; depth > 0 && i < 2; ++i)
                list.Add(ValueOf(listType.item(), depth));
            return list;
        }
    }
    return {};
}

}  // namespace

soap::RecordPtr Filled(const soap::RecordType& type, int depth) {
    auto record = std::make_unique<soap::TRemotable>(type);
    for (const soap::MemberInfo& member : type.members()) {
        Value value = ValueOf(*member.type, depth);
        // A member without a value is never set, so it stays unspecified and the round trip can
        // check that too.
        if (!soap::HoldsNoValue(value))
            record->Set(member, std::move(value));
    }
    return record;
}

std::vector<const soap::RecordType*> RecordsOf(const soap::Catalogue& catalogue) {
    std::vector<const soap::RecordType*> records;
    for (const soap::RegistrationItem& item : catalogue.registration()) {
        // Registration items can also be ports, which carry no type.
        if (item.type != nullptr && item.type->type->kind() == TypeInfo::Kind::Record)
            records.push_back(static_cast<const soap::RecordType*>(item.type->type));
    }
    return records;
}

void ExpectRoundTrip(const soap::TRemotable& record) {
    const soap::Registries& registries = PartnerRegistries();
    const soap::RecordType& type = record.Type();
    // The name is dereferenced unchecked, so the record's type must be registered.
    const auto name = registries.types.XmlNameOf(type);
    const std::string written = soap::WriteElement(registries, record, *name);
    const soap::RecordPtr read = soap::ReadElement(registries, type, written);
    // Comparing the flags member by member names the one that was lost or gained, which two long
    // texts would not.
    for (const soap::MemberInfo& member : type.members())
        EXPECT_EQ(read->IsSpecified(member), record.IsSpecified(member)) << member.name;
    EXPECT_EQ(soap::WriteElement(registries, *read, *name), written);
}

}  // namespace partners::testing
