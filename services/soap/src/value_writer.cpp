/*
 * Turns a typed value into libxml2 nodes below a given parent, walking the type and the value
 * together. WriteElement decides whether a value becomes an element, a nil element, nothing, or
 * items placed straight in the parent. WriteContent then fills the element by its kind and
 * recurses through WriteMembers for records and WriteItems for lists. The steps share the target
 * document and the schema instance namespace, and hand down a ValuePath so that an exception names
 * the value that failed. Nodes added before an exception stay in the tree.
 */
#include "value_writer.h"

#include <variant>

#include "overloaded.h"
#include "rtl/exceptions.h"
#include "services/soap/lexical.h"
#include "untrusted_xml.h"
#include "wire_names.h"
#include "xml_characters.h"
#include "xml_tree.h"

namespace soap::wire {
namespace {
// The lexical form of a scalar value, for a member as for a variant's value.
const auto kScalarText = Overloaded{
    [](std::int16_t v) { return lexical::FormatInteger(v); },
    [](std::int32_t v) { return lexical::FormatInteger(v); },
    [](std::int64_t v) { return lexical::FormatInteger(v); },
    [](std::uint8_t v) { return lexical::FormatUnsigned(v); },
    [](bool v) { return lexical::FormatBoolean(v); },
    [](double v) { return lexical::FormatDouble(v); },
    [](const std::string& v) { return v; },
    [](const TXSDateTime& v) { return v.Text(); },
    [](const TXSDecimal& v) { return v.Text(); },
};

// The XML Schema type of each alternative of Variant::Scalar, in its order.
constexpr const char* kVariantTypes[] = {"short",  "int",    "long",     "unsignedByte", "boolean",
                                         "double", "string", "dateTime", "decimal"};

std::string ScalarText(const Value& value, const ValuePath& what) {
    return std::visit(
        [&](const auto& held) -> std::string {
            // Decided at compile time for each alternative of Value: one that no overload of
            // kScalarText takes still compiles here and throws when met.
            if constexpr (std::is_invocable_v<decltype(kScalarText), decltype(held)>)
                return kScalarText(held);
            else
                throw rtl::Exception(what.Text() + " holds " + Describe(value) + ", no scalar");
        },
        value);
}

bool IsScalarKind(const TypeInfo& type, ScalarKind kind) {
    // The kind is tested first because the cast is valid only for a Scalar type.
    return type.kind() == TypeInfo::Kind::Scalar &&
           static_cast<const ScalarType&>(type).scalar() == kind;
}

}  // namespace

xmlNode* NewElement(xmlDoc* document, xmlNode* parent, const QName& name) {
    xmlNode* element = xmlNewDocNode(document, nullptr, xml::Chars(name.name), nullptr);
    if (parent == nullptr)
        xmlDocSetRootElement(document, element);
    else
        xmlAddChild(parent, element);
    // Only the default namespace is looked up, since elements are written without prefixes.
    xmlNs* inScope = parent == nullptr ? nullptr : xmlSearchNs(document, parent, nullptr);
    const std::string_view scope =
        inScope == nullptr ? std::string_view() : reinterpret_cast<const char*>(inScope->href);
    xmlNs* use = inScope;
    // A declaration is added only where the default changes. A child in "urn:a" below a parent in
    // "urn:a" gets none. An unqualified child there gets xmlns="", without which it would be read
    // as belonging to "urn:a".
    if (scope != name.ns)
        use = xmlNewNs(element, xml::Chars(name.ns), nullptr);
    if (!name.ns.empty())
        xmlSetNs(element, use);
    return element;
}

// schemaInstance is referenced by the nil and type attributes, so it must be declared on an
// element enclosing all that is written. The lambda holds this writer's address, which ties the
// layouts to this object.
ValueWriter::ValueWriter(const Registries& registries, xmlDoc* document, xmlNs* schemaInstance)
    : registries_(registries),
      document_(document),
      schemaInstance_(schemaInstance),
      layouts_(registries, [this](const MemberInfo& member) { return MemberElement(member); }) {}

QName ValueWriter::ParameterElement(const std::string& portNamespace, const std::string& name,
                                    MemberFlags flags) const {
    return {flags.Has(MemberFlag::Unqualified) ? std::string() : portNamespace, name};
}

void ValueWriter::MarkOperation(xmlNode*) {}

QName ValueWriter::MemberElement(const MemberInfo& member) const {
    // The qualifier is needed: inside the class the plain name finds this method, which hides the
    // free function.
    return wire::MemberElement(registries_, member);
}

std::optional<QName> ValueWriter::ItemsElement(const TypeInfo& type,
                                               const std::optional<std::string>& itemName,
                                               MemberFlags flags) const {
    return ItemElement(registries_, type, itemName, flags.Has(MemberFlag::Unqualified));
}

// Adds nothing here. It is called once an element exists and before its content, and not for
// elements marked nil.
void ValueWriter::DescribeValue(xmlNode*, const TypeInfo&, const Value&) {}

void ValueWriter::WriteNoValue(xmlNode* parent, const QName& name, MemberFlags flags,
                               const ValuePath& what) {
    // Nillable is tested first, so a member that is both nillable and optional is written as a nil
    // element and not left out.
    if (flags.Has(MemberFlag::Nillable))
        MarkNil(NewElement(document_, parent, name));
    else if (!flags.Has(MemberFlag::Optional))
        throw rtl::Exception(what.Text() + " holds no value and is neither optional nor nillable");
}

QName ValueWriter::VariantItems(xmlNode* element, std::size_t) {
    return {std::string(xml::NamespaceOf(element)), "anyType"};
}

void ValueWriter::WriteElement(xmlNode* parent, const QName& name, const TypeInfo& type,
                               const Value& value, MemberFlags flags,
                               const std::optional<std::string>& itemName, const ValuePath& what) {
    // An unbounded list has no element of its own: its items stand in the parent, in the member's
    // namespace. An empty list therefore leaves no trace, and the nillable and optional flags are
    // not consulted.
    if (flags.Has(MemberFlag::Unbounded) && type.kind() == TypeInfo::Kind::List) {
        const auto& list = static_cast<const ListType&>(type);
        if (const auto* items = std::get_if<List>(&value))
            WriteItems(parent, {name.ns, ItemName(registries_, list, itemName)}, *items, what);
        return;
    }
    if (HoldsNoValue(value)) {
        WriteNoValue(parent, name, flags, what);
        return;
    }
    // The fragment's own root stands in place of the member's element, so name is not used.
    if (IsScalarKind(type, ScalarKind::Xml)) {
        WriteFragment(parent, std::get<XmlFragment>(value), what);
        return;
    }
    xmlNode* element = NewElement(document_, parent, name);
    DescribeValue(element, type, value);
    WriteContent(element, type, value, ItemsElement(type, itemName, flags), what);
}

void ValueWriter::WriteMembers(xmlNode* element, const TRemotable& record, const ValuePath& what) {
    // The layout is that of the record's own type, indexed by member.index. Nested records ask for
    // their layouts while this reference is in use, so it has to stay valid across those calls.
    const std::vector<MemberLayout>& layout = layouts_.Of(record.Type()).members;
    record.ForEachSpecified([&](const MemberInfo& member, const Value& value) {
        const MemberLayout& entry = layout[member.index];
        WriteElement(element, entry.element, *member.type, value, member.flags, entry.itemName,
                     what.Member(member.name));
    });
}

// Both callers here rule out a missing value first. items must hold a name when the value is a
// List; std::get throws if the value does not match the kind of its type.
void ValueWriter::WriteContent(xmlNode* element, const TypeInfo& type, const Value& value,
                               const std::optional<QName>& items, const ValuePath& what) {
    switch (type.kind()) {
        case TypeInfo::Kind::Record:
            WriteMembers(element, *std::get<RecordPtr>(value), what);
            return;
        case TypeInfo::Kind::List: {
            if (const auto* bytes = std::get_if<ByteList>(&value)) {
                SetText(element, bytes->Base64(), what);
                return;
            }
            WriteItems(element, *items, std::get<List>(value), what);
            return;
        }
        case TypeInfo::Kind::Enumeration:
            SetText(element, std::get<EnumValue>(value).Name(), what);
            return;
        case TypeInfo::Kind::Scalar:
        case TypeInfo::Kind::Alias:
            if (const auto* variant = std::get_if<Variant>(&value))
                WriteVariant(element, *variant, what);
            else if (const auto* text = std::get_if<std::string>(&value))
                SetText(element, *text, what);
            else
                SetText(element, ScalarText(value, what), what);
            return;
    }
}

void ValueWriter::WriteItems(xmlNode* parent, const QName& itemName, const List& list,
                             const ValuePath& what) {
    const TypeInfo& itemType = list.Type().item();
    for (std::size_t i = 0; i < list.Count(); ++i) {
        xmlNode* item = NewElement(document_, parent, itemName);
        // A missing item is written as nil whatever the flags, which keeps the positions: of three
        // items with the second missing, the third is still written third, and its path has index
        // 2.
        if (HoldsNoValue(list[i])) {
            MarkNil(item);
            continue;
        }
        DescribeValue(item, itemType, list[i]);
        WriteContent(item, itemType, list[i], std::nullopt, what.Item(i));
    }
}

void ValueWriter::WriteVariant(xmlNode* element, const Variant& variant, const ValuePath& what) {
    auto writeScalar = [&](xmlNode* holder, const Variant::Scalar& scalar) {
        // The type comes from the alternative held: index 1 gives "xsd:int". The prefix is mere
        // text in the attribute's value, so libxml2 does not declare it and an enclosing element
        // must.
        xmlNewNsProp(holder, schemaInstance_, xml::Chars("type"),
                     xml::Chars(std::string("xsd:") + kVariantTypes[scalar.index()]));
        SetText(holder, std::visit(kScalarText, scalar), what);
    };
    if (!variant.IsArray()) {
        writeScalar(element, variant.AsScalar());
        return;
    }
    // An array's element gets no type attribute here; each item carries its own, so items of
    // different types can be mixed.
    const QName itemName = VariantItems(element, variant.AsArray().size());
    for (const Variant::Scalar& scalar : variant.AsArray())
        writeScalar(NewElement(document_, element, itemName), scalar);
}

void ValueWriter::WriteFragment(xmlNode* parent, const XmlFragment& fragment,
                                const ValuePath& what) {
    const xml::Document source =
        xml::ParseUntrusted(fragment.Text(), ReadLimits(), "the XML fragment of " + what.Text());
    // A deep copy made for the target document, because source frees its own nodes when this
    // method returns.
    xmlNode* copy = xmlDocCopyNode(xmlDocGetRootElement(source.get()), document_, 1);
    xmlAddChild(parent, copy);
}

void ValueWriter::SetText(xmlNode* element, const std::string& text, const ValuePath& what) {
    // Tested before anything is added, so a refused text leaves the element empty.
    if (const std::string fault = xml::Unwritable(text); !fault.empty())
        throw rtl::Exception(what.Text() + " " + fault);
    // This call takes raw text, so "a & b" is passed unescaped and is escaped when the document is
    // serialized. Escaping it beforehand would double it.
    xmlNodeAddContentLen(element, xml::Chars(text), static_cast<int>(text.size()));
}

void ValueWriter::MarkNil(xmlNode* element) {
    xmlNewNsProp(element, schemaInstance_, xml::Chars("nil"), xml::Chars("true"));
}

}  // namespace soap::wire
