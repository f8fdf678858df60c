/*
 * Chooses the names, types and attributes with which values appear in an rpc/encoded message.
 * DescribeValue asks WireType what a value travels as, then either writes a plain type attribute
 * or hands a list to MarkArray for its two array attributes. Both turn the type into text through
 * Prefixed, which binds missing namespaces on the envelope as it goes. The envelope must therefore
 * be an ancestor of what is written, or the prefixes inside those attribute values would not
 * resolve.
 */
#include "encoded_value_writer.h"

#include "rtl/exceptions.h"
#include "wire_names.h"
#include "xml_tree.h"

namespace soap::wire {
namespace {

// The accessors of an array's items: their names carry no meaning in SOAP encoding.
const QName kItem{std::string(), "item"};

QName SchemaType(const std::string& name) {
    return {std::string(xml::kSchemaNamespace), name};
}

// Byte lists are kept out because they travel as one base64Binary scalar, not as an element per
// byte.
bool IsArray(const TypeInfo& type) {
    return type.kind() == TypeInfo::Kind::List && !static_cast<const ListType&>(type).IsByteList();
}

}  // namespace

// The encoding namespace is declared once here, and its pointer is reused for each arrayType
// attribute.
EncodedValueWriter::EncodedValueWriter(const Registries& registries, xmlDoc* document,
                                       xmlNs* schemaInstance, xmlNode* envelope)
    : ValueWriter(registries, document, schemaInstance),
      envelope_(envelope),
      encoding_(xmlNewNs(envelope, xml::Chars(std::string(xml::kEncodingNamespace)),
                         xml::Chars("SOAP-ENC"))) {}

QName EncodedValueWriter::ParameterElement(const std::string&, const std::string& name,
                                           MemberFlags) const {
    return {std::string(), name};
}

void EncodedValueWriter::MarkOperation(xmlNode* operation) {
    xmlNs* soap =
        xmlSearchNsByHref(document_, envelope_, xml::Chars(std::string(xml::kEnvelopeNamespace)));
    xmlNewNsProp(operation, soap, xml::Chars("encodingStyle"),
                 xml::Chars(std::string(xml::kEncodingNamespace)));
}

QName EncodedValueWriter::MemberElement(const MemberInfo& member) const {
    return {std::string(), member.name};
}

std::optional<QName> EncodedValueWriter::ItemsElement(const TypeInfo& type,
                                                      const std::optional<std::string>&,
                                                      MemberFlags) const {
    return IsArray(type) ? std::optional<QName>(kItem) : std::nullopt;
}

void EncodedValueWriter::DescribeValue(xmlNode* element, const TypeInfo& type, const Value& value) {
    const std::optional<QName> wireType = WireType(type, value);
    if (!wireType)
        return;
    // Scalars, records and byte lists end here. What passes on is a list whose value must hold a
    // List, since std::get throws otherwise.
    if (!IsArray(type)) {
        xmlNewNsProp(element, schemaInstance_, xml::Chars("type"), xml::Chars(Prefixed(*wireType)));
        return;
    }
    const TypeInfo& item = static_cast<const ListType&>(type).item();
    // The item type is asked for with an empty Value, so the array is named by its declared item
    // type even when single items are records of an extending type.
    MarkArray(element, *wireType, *WireType(item, Value()), std::get<List>(value).Count());
}

// The flags are ignored: an optional member that reaches this point is written as nil too.
void EncodedValueWriter::WriteNoValue(xmlNode* parent, const QName& name, MemberFlags,
                                      const ValuePath&) {
    MarkNil(NewElement(document_, parent, name));
}

// A list held by a variant has no registered name, so it goes out as the generic Array of anyType.
QName EncodedValueWriter::VariantItems(xmlNode* element, std::size_t count) {
    MarkArray(element, {std::string(xml::kEncodingNamespace), "Array"}, SchemaType("anyType"),
              count);
    return kItem;
}

std::string EncodedValueWriter::Prefixed(const QName& type) {
    // XML namespaces cannot bind a prefix to an empty namespace, so such a type has no prefixed
    // form.
    if (type.ns.empty())
        throw rtl::Exception("the type " + type.name + " has no namespace to name it by");
    xmlNs* ns = xmlSearchNsByHref(document_, envelope_, xml::Chars(type.ns));
    // A default declaration may match the namespace but gives no prefix to write, so a prefixed
    // one is added beside it.
    if (ns == nullptr || ns->prefix == nullptr) {
        std::string prefix;
        // The counter moves before use, so the first try is "ns1". If that is already bound on the
        // envelope, the loop goes on to "ns2", because xmlNewNs refuses a prefix its node already
        // declares.
        do
            prefix = "ns" + std::to_string(++declared_);
        while (xmlSearchNs(document_, envelope_, xml::Chars(prefix)) != nullptr);
        ns = xmlNewNs(envelope_, xml::Chars(type.ns), xml::Chars(prefix));
    }
    return reinterpret_cast<const char*>(ns->prefix) + (":" + type.name);
}

std::optional<QName> EncodedValueWriter::WireType(const TypeInfo& type, const Value& value) const {
    if (type.kind() == TypeInfo::Kind::Scalar) {
        const auto& scalar = static_cast<const ScalarType&>(type);
        // A fragment gets no type here whatever it holds, a variant only while it has a value. An
        // empty variant falls through to its schema name.
        if (scalar.scalar() == ScalarKind::Xml ||
            (scalar.scalar() == ScalarKind::AnyType && !HoldsNoValue(value)))
            return std::nullopt;
        return SchemaType(scalar.xsdName());
    }
    if (type.kind() == TypeInfo::Kind::List && static_cast<const ListType&>(type).IsByteList())
        return SchemaType("base64Binary");
    // A record travels as the type it is, which may extend the declared one.
    const auto* record = std::get_if<RecordPtr>(&value);
    const TypeInfo& actual = record != nullptr && *record ? (*record)->Type() : type;
    return RegisteredName(registries_, actual);
}

void EncodedValueWriter::MarkArray(xmlNode* element, const QName& listType, const QName& itemType,
                                   std::size_t count) {
    xmlNewNsProp(element, schemaInstance_, xml::Chars("type"), xml::Chars(Prefixed(listType)));
    // Three strings give the schema's prefix and then "string[3]"; an empty list still states
    // "[0]".
    xmlNewNsProp(element, encoding_, xml::Chars("arrayType"),
                 xml::Chars(Prefixed(itemType) + "[" + std::to_string(count) + "]"));
}

}  // namespace soap::wire
