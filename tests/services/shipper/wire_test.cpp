// Every record type of the shipper platform on the wire, each document validated against the
// XML Schema written apart from the catalogue loader (schema_validation.h):
//   - a fully filled instance (sample_values.h) is written, read back with the same values and
//     specified marks, and written again to the same text;
//   - a new instance writes no child but its always-written members;
//   - each optional member set alone writes exactly its one element, with its name and
//     namespace, its list's items named and qualified as registered, nil only where nillable.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>

#include "sample_values.h"
#include "schema_validation.h"
#include "services/soap/extended_info.h"
#include "services/soap/message_reader.h"
#include "services/soap/message_writer.h"
#include "shipper_support.h"
#include "soap_test_support.h"

namespace soap::shipper {
namespace {

using soap::testing::ErrorOf;

constexpr const char* kSchemaInstance = "http://www.w3.org/2001/XMLSchema-instance";

QName ElementOf(const TRemotableTypeRegistry::TypeEntry& entry) {
    return {entry.ns, entry.XmlName()};
}

std::string Write(const TRemotable& record) {
    return WriteElement(ShipperRegistries(), record,
                        *ShipperRegistries().types.XmlNameOf(record.Type()));
}

struct Element {
    std::string ns;
    std::string name;
    bool nil = false;
    std::vector<Element> children;
};

Element Tree(const xmlNode* node) {
    Element element{node->ns ? reinterpret_cast<const char*>(node->ns->href) : "",
                    reinterpret_cast<const char*>(node->name),
                    false,
                    {}};
    if (xmlChar* nil = xmlGetNsProp(node, reinterpret_cast<const xmlChar*>("nil"),
                                    reinterpret_cast<const xmlChar*>(kSchemaInstance))) {
        element.nil = std::string(reinterpret_cast<const char*>(nil)) == "true";
        xmlFree(nil);
    }
    for (const xmlNode* child = node->children; child != nullptr; child = child->next) {
        if (child->type == XML_ELEMENT_NODE)
            element.children.push_back(Tree(child));
    }
    return element;
}

Element Parsed(const std::string& xml) {
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, nullptr, XML_PARSE_NONET),
        xmlFreeDoc);
    return Tree(xmlDocGetRootElement(document.get()));
}

TEST(ShipperWire, EveryRecordTypeFullyFilledRoundTrips) {
    std::size_t types = 0;
    for (const auto& entry : RecordEntries()) {
        const auto& type = static_cast<const RecordType&>(*entry.type);
        SCOPED_TRACE(type.label());
        const Value filled = FilledRecord(type, 0);
        const std::string xml = Write(*std::get<RecordPtr>(filled));
        EXPECT_EQ(SchemaErrors(xml), "");
        const Value read = ReadElement(ShipperRegistries(), type, xml);
        EXPECT_EQ(Difference(filled, read, type.label()), "");
        EXPECT_EQ(Write(*std::get<RecordPtr>(read)), xml);
        ++types;
    }
    EXPECT_EQ(types, 295u);
}

// The booking records write every member of theirs; a date-time one without a holder has no
// form (it is neither optional nor nillable), so writing refuses it by name.
TEST(ShipperWire, ANewInstanceWritesOnlyItsAlwaysWrittenMembers) {
    int refused = 0;
    int withMembers = 0;
    for (const auto& entry : RecordEntries()) {
        const auto& type = static_cast<const RecordType&>(*entry.type);
        SCOPED_TRACE(type.label());
        const TRemotable empty(type);
        std::vector<std::string> expected;
        const MemberInfo* formless = nullptr;
        for (const MemberInfo& member : type.members()) {
            if (member.IsOptional())
                continue;
            expected.push_back(member.name);
            if (formless == nullptr && HoldsNoValue(empty.Get(member)) &&
                !member.flags.Has(MemberFlag::Nillable))
                formless = &member;
        }
        if (formless != nullptr) {
            EXPECT_EQ(ErrorOf([&] { Write(empty); }),
                      type.label() + "." + formless->name +
                          " holds no value and is neither optional nor nillable");
            ++refused;
            continue;
        }
        const std::string xml = WriteElement(ShipperRegistries(), empty, ElementOf(entry));
        EXPECT_EQ(SchemaErrors(xml), "");
        std::vector<std::string> written;
        for (const Element& child : Parsed(xml).children)
            written.push_back(child.name);
        EXPECT_EQ(written, expected);
        withMembers += expected.empty() ? 0 : 1;
    }
    EXPECT_EQ(refused, 5);
    EXPECT_EQ(withMembers, 5);
}

// One case per optional member: set to a value, then to no value.
TEST(ShipperWire, EachOptionalMemberSetAloneWritesExactlyItsElement) {
    const auto& types = ShipperRegistries().types;
    int cases = 0;
    for (const auto& entry : RecordEntries()) {
        const auto& type = static_cast<const RecordType&>(*entry.type);
        for (const MemberInfo& member : type.members()) {
            if (!member.IsOptional())
                continue;
            SCOPED_TRACE(type.label() + "." + member.name);
            ++cases;
            TRemotable alone(type);
            alone.Set(member, SampleValue(*member.type, 1, 1));
            std::string xml = WriteElement(ShipperRegistries(), alone, ElementOf(entry));
            EXPECT_EQ(SchemaErrors(xml), "");
            Element root = Parsed(xml);
            ASSERT_EQ(root.children.size(), 1u);
            const Element& written = root.children[0];
            EXPECT_EQ(written.name, member.name);
            EXPECT_EQ(written.ns, entry.ns);
            EXPECT_FALSE(written.nil);
            if (member.type->kind() == TypeInfo::Kind::List &&
                !static_cast<const ListType&>(*member.type).IsByteList()) {
                const auto itemName = types.MemberInfo(type, member.name)->Find(kArrayItemName);
                ASSERT_EQ(written.children.size(), 2u);
                for (const Element& item : written.children) {
                    EXPECT_EQ(item.name, itemName);
                    EXPECT_EQ(item.ns, types.XmlNameOf(*member.type)->ns);
                }
            }

            TRemotable nothing(type);
            nothing.Set(member, Value());
            xml = WriteElement(ShipperRegistries(), nothing, ElementOf(entry));
            EXPECT_EQ(SchemaErrors(xml), "");
            root = Parsed(xml);
            if (member.flags.Has(MemberFlag::Nillable)) {
                ASSERT_EQ(root.children.size(), 1u);
                EXPECT_TRUE(root.children[0].nil);
                EXPECT_TRUE(root.children[0].children.empty());
            } else {
                EXPECT_TRUE(root.children.empty());
            }
        }
    }
    EXPECT_EQ(cases, 2483);
}

}  // namespace
}  // namespace soap::shipper
