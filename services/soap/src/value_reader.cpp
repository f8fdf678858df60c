#include "value_reader.h"

#include <type_traits>
#include <vector>

#include "record_layout.h"
#include "soap/lexical.h"
#include "soap/soap_errors.h"
#include "wire_names.h"
#include "xml_tree.h"

namespace soap::wire {
namespace {

// The element children of an element, in order, without a list of them made.
template <class Visit>
void ForEachChildElement(xmlNode* element, Visit visit) {
    for (xmlNode* child = element->children; child != nullptr; child = child->next) {
        if (child->type == XML_ELEMENT_NODE)
            visit(child);
    }
}

bool HasChildElements(const xmlNode* element) {
    for (const xmlNode* child = element->children; child != nullptr; child = child->next) {
        if (child->type == XML_ELEMENT_NODE)
            return true;
    }
    return false;
}

std::string TextOf(const xmlNode* element, const WirePath& path) {
    std::optional<std::string> text = xml::TextOf(element);
    if (!text)
        throw EInvalidMessage(path.Text() + " holds elements where a value is expected");
    return std::move(*text);
}

bool Matches(const xmlNode* element, const QName& name) {
    return xml::LocalName(element) == name.name && xml::NamespaceOf(element) == name.ns;
}

// A conversion of the element's text, its error made to name the element.
template <class Convert>
auto Converted(xmlNode* element, const WirePath& path, Convert convert) {
    const std::string text = TextOf(element, path);
    try {
        return convert(text);
    } catch (const rtl::Exception& e) {
        throw EInvalidMessage(path.Text() + ": " + e.what());
    }
}

Variant::Scalar AsVariantScalar(Value value, const WirePath& path) {
    return std::visit(
        [&](auto&& held) -> Variant::Scalar {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_constructible_v<Variant::Scalar, Held>)
                return Variant::Scalar(std::move(held));
            else
                throw EInvalidMessage(path.Text() + ": a variant holds scalars only");
        },
        std::move(value));
}

}  // namespace

bool IsNil(const xmlNode* element) {
    for (const xmlAttr* attribute = element->properties; attribute != nullptr;
         attribute = attribute->next) {
        if (attribute->ns == nullptr ||
            std::string_view(reinterpret_cast<const char*>(attribute->name)) != "nil" ||
            reinterpret_cast<const char*>(attribute->ns->href) != xml::kSchemaInstanceNamespace)
            continue;
        std::string text;
        for (const xmlNode* part = attribute->children; part != nullptr; part = part->next) {
            if (part->content != nullptr)
                text += reinterpret_cast<const char*>(part->content);
        }
        const std::string_view value = lexical::Collapse(text);
        return value == "true" || value == "1";
    }
    return false;
}

Value ValueReader::Read(xmlNode* element, const TypeInfo& type, const std::optional<QName>& items,
                        const WirePath& path) const {
    switch (type.kind()) {
        case TypeInfo::Kind::Scalar:
            return ReadScalar(element, static_cast<const ScalarType&>(type).scalar(), path);
        case TypeInfo::Kind::Alias:
            return TextOf(element, path);
        case TypeInfo::Kind::Record:
            return ReadRecord(element, static_cast<const RecordType&>(type), path);
        case TypeInfo::Kind::List:
            return ReadList(element, static_cast<const ListType&>(type), items, path);
        case TypeInfo::Kind::Enumeration:
            return Converted(element, path, [&](const std::string& text) {
                return EnumValue(static_cast<const EnumType&>(type), lexical::Collapse(text));
            });
    }
    return {};
}

RecordPtr ValueReader::ReadRecord(xmlNode* element, const RecordType& type,
                                  const WirePath& path) const {
    auto record = std::make_unique<TRemotable>(type);
    const RecordLayout& shape = layouts_.Of(type);
    const std::vector<MemberLayout>& layout = shape.members;
    std::vector<bool> seen(layout.size(), false);
    // The items of unbounded lists, as they come; only for a type that has such members.
    std::vector<std::optional<List>> collected(shape.hasUnboundedMembers ? layout.size() : 0);
    // Members mostly come in their order: the search for a child's member starts after the
    // last one found and goes round once.
    std::size_t next = 0;
    auto matching = [&](const xmlNode* child) -> std::size_t {
        for (std::size_t tried = 0; tried < layout.size(); ++tried) {
            const std::size_t at = (next + tried) % layout.size();
            const MemberLayout& member = layout[at];
            // An element reference is the referenced element, whatever its namespace.
            if (member.member->flags.Has(MemberFlag::Reference)
                    ? xml::LocalName(child) == member.read.name
                    : Matches(child, member.read))
                return at;
        }
        return layout.size();
    };
    ForEachChildElement(element, [&](xmlNode* child) {
        const std::size_t at = matching(child);
        if (at == layout.size())
            return;  // not declared by the contract
        next = at;
        const MemberLayout& entry = layout[at];
        const MemberInfo& member = *entry.member;
        const WirePath memberPath = path.Member(member.name);
        if (member.flags.Has(MemberFlag::Unbounded)) {
            const auto& list = static_cast<const ListType&>(*member.type);
            if (!collected[at])
                collected[at].emplace(list);
            collected[at]->Add(IsNil(child) ? Value()
                                            : Read(child, list.item(), std::nullopt,
                                                   memberPath.Item(collected[at]->Count())));
            return;
        }
        if (seen[at])
            throw EInvalidMessage(memberPath.Text() + " appears twice");
        seen[at] = true;
        next = at + 1;
        record->Set(member,
                    IsNil(child) ? Value() : Read(child, *member.type, entry.items, memberPath));
    });
    for (std::size_t at = 0; at < collected.size(); ++at) {
        if (collected[at])
            record->Set(*layout[at].member, std::move(*collected[at]));
    }
    return record;
}

Value ValueReader::ReadScalar(xmlNode* element, ScalarKind kind, const WirePath& path) const {
    switch (kind) {
        case ScalarKind::Short:
            return Converted(element, path, lexical::ParseShort);
        case ScalarKind::Int:
            return Converted(element, path, lexical::ParseInt);
        case ScalarKind::Long:
            return Converted(element, path, lexical::ParseLong);
        case ScalarKind::UnsignedByte:
            return Converted(element, path, lexical::ParseUnsignedByte);
        case ScalarKind::Boolean:
            return Converted(element, path, lexical::ParseBoolean);
        case ScalarKind::Double:
            return Converted(element, path, lexical::ParseDouble);
        case ScalarKind::String:
            return TextOf(element, path);
        case ScalarKind::DateTime:
            return Converted(element, path, TXSDateTime::Parse);
        case ScalarKind::Decimal:
            return Converted(element, path,
                             [](const std::string& text) { return TXSDecimal(text); });
        case ScalarKind::AnyType:
            return ReadVariant(element, path);
        case ScalarKind::Xml:
            return XmlFragment(xml::ElementText(element));
    }
    return {};
}

// A value carries its type as xsi:type="xsd:int"; a value without one is a text.
Variant ValueReader::ReadVariant(xmlNode* element, const WirePath& path) const {
    auto scalarOf = [&](xmlNode* holder, const WirePath& at) {
        ScalarKind kind = ScalarKind::String;
        if (const auto type = xml::Attribute(holder, xml::kSchemaInstanceNamespace, "type")) {
            const std::string_view qualified = lexical::Collapse(*type);
            const std::size_t colon = qualified.find(':');
            const std::string prefix(colon == std::string_view::npos ? ""
                                                                     : qualified.substr(0, colon));
            const std::string_view local =
                colon == std::string_view::npos ? qualified : qualified.substr(colon + 1);
            xmlNs* ns = xmlSearchNs(
                holder->doc, holder,
                prefix.empty() ? nullptr : reinterpret_cast<const xmlChar*>(prefix.c_str()));
            const ScalarType* scalar = FindScalar("xs:" + std::string(local));
            if (ns == nullptr || reinterpret_cast<const char*>(ns->href) != xml::kSchemaNamespace ||
                scalar == nullptr)
                throw EInvalidMessage(at.Text() + ": xsi:type " + std::string(qualified) +
                                      " is no scalar of XML Schema");
            kind = scalar->scalar();
        }
        return AsVariantScalar(ReadScalar(holder, kind, at), at);
    };
    if (!HasChildElements(element))
        return Variant(scalarOf(element, path));
    Variant::Array array;
    ForEachChildElement(
        element, [&](xmlNode* item) { array.push_back(scalarOf(item, path.Item(array.size()))); });
    return Variant(std::move(array));
}

Value ValueReader::ReadList(xmlNode* element, const ListType& list,
                            const std::optional<QName>& given, const WirePath& path) const {
    if (list.IsByteList())
        return Converted(element, path, ByteList::FromBase64);
    const QName itemElement = given ? *given : *ItemElement(registries_, list, std::nullopt, false);
    List items(list);
    ForEachChildElement(element, [&](xmlNode* child) {
        if (Matches(child, itemElement))
            items.Add(IsNil(child)
                          ? Value()
                          : Read(child, list.item(), std::nullopt, path.Item(items.Count())));
    });
    return items;
}

}  // namespace soap::wire
