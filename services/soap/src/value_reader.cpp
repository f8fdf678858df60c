#include "value_reader.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <vector>

#include "record_layout.h"
#include "soap/lexical.h"
#include "soap/soap_errors.h"
#include "wire_names.h"
#include "xml_tree.h"

namespace soap::wire {
namespace {

std::size_t CountChildElements(const xmlNode* element) {
    std::size_t count = 0;
    for (const xmlNode* child = element->children; child != nullptr; child = child->next)
        count += child->type == XML_ELEMENT_NODE ? 1 : 0;
    return count;
}

std::vector<xmlNode*> ChildElements(xmlNode* element) {
    std::vector<xmlNode*> children;
    for (xmlNode* child = element->children; child != nullptr; child = child->next) {
        if (child->type == XML_ELEMENT_NODE)
            children.push_back(child);
    }
    return children;
}

// Whether a name libxml2 holds is that text, compared without measuring it first: every
// element read is matched so.
bool IsText(const xmlChar* held, const std::string& text) {
    const char* chars = reinterpret_cast<const char*>(held);
    return std::strncmp(chars, text.c_str(), text.size()) == 0 && chars[text.size()] == '\0';
}

bool Matches(const xmlNode* element, const QName& name) {
    if (!IsText(element->name, name.name))
        return false;
    if (element->ns == nullptr || element->ns->href == nullptr)
        return name.ns.empty();
    return IsText(element->ns->href, name.ns);
}

// The element's text: its one text child seen in place, as it mostly is, or its text children
// joined into held; raises when it holds elements.
std::string_view TextOf(const xmlNode* element, const ReadPath& path, std::string& held) {
    std::string_view text;
    std::size_t parts = 0;
    for (const xmlNode* child = element->children; child != nullptr; child = child->next) {
        if (child->type == XML_ELEMENT_NODE)
            throw EInvalidMessage(path.Text() + " holds elements where a value is expected");
        if ((child->type != XML_TEXT_NODE && child->type != XML_CDATA_SECTION_NODE) ||
            child->content == nullptr)
            continue;
        const std::string_view part = reinterpret_cast<const char*>(child->content);
        if (++parts == 1) {
            text = part;
            continue;
        }
        if (parts == 2)
            held.assign(text);
        held.append(part);
    }
    return parts > 1 ? std::string_view(held) : text;
}

std::string TextOf(const xmlNode* element, const ReadPath& path) {
    std::string held;
    return std::string(TextOf(element, path, held));
}

// A conversion of the element's text, its error made to name the element.
template <class Convert>
auto Converted(xmlNode* element, const ReadPath& path, Convert convert) {
    std::string held;
    const std::string_view text = TextOf(element, path, held);
    try {
        return convert(text);
    } catch (const rtl::Exception& e) {
        throw EInvalidMessage(path.Text() + ": " + e.what());
    }
}

Variant::Scalar AsVariantScalar(Value value, const ReadPath& path) {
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

struct XsiTypeName {
    QName name;           // {"", written} when its prefix is declared nowhere
    std::string written;  // as the element has it
};

// The type an element names with xsi:type, its prefix resolved where the element stands.
std::optional<XsiTypeName> XsiType(const xmlNode* element) {
    const auto type = xml::Attribute(element, xml::kSchemaInstanceNamespace, "type");
    if (!type)
        return std::nullopt;
    const std::string written(lexical::Collapse(*type));
    const std::size_t colon = written.find(':');
    const std::string prefix = colon == std::string::npos ? "" : written.substr(0, colon);
    xmlNs* ns = xmlSearchNs(element->doc, const_cast<xmlNode*>(element),
                            prefix.empty() ? nullptr : xml::Chars(prefix));
    if (ns == nullptr)
        return XsiTypeName{{std::string(), written}, written};
    return XsiTypeName{{reinterpret_cast<const char*>(ns->href),
                        colon == std::string::npos ? written : written.substr(colon + 1)},
                       written};
}

}  // namespace

// Every element read asks it, so it reads the attribute where it stands, copying no name.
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

Value ValueReader::ReadValue(xmlNode* accessor, const TypeInfo& type,
                             const std::optional<QName>& items, const ReadPath& path) const {
    const Target target = Resolve(accessor, path);
    if (IsNil(target.element()))
        return {};
    return Read(target.element(), type, items, path);
}

ValueReader::Target ValueReader::Resolve(xmlNode* accessor, const ReadPath&) const {
    return Target(accessor);
}

bool ValueReader::IsMemberElement(const xmlNode* child, const QName& expected) const {
    return Matches(child, expected);
}

bool ValueReader::IsItem(const xmlNode* child, const QName& item, const ReadPath&) const {
    return Matches(child, item);
}

Value ValueReader::Read(xmlNode* element, const TypeInfo& type, const std::optional<QName>& items,
                        const ReadPath& path) const {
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
            return Converted(element, path, [&](std::string_view text) {
                return EnumValue(static_cast<const EnumType&>(type), lexical::Collapse(text));
            });
    }
    return {};
}

RecordPtr ValueReader::ReadRecord(xmlNode* element, const RecordType& type,
                                  const ReadPath& path) const {
    auto record = std::make_unique<TRemotable>(type);
    // Each member once at most: no slot moved while the record fills.
    record->Reserve(std::min(CountChildElements(element), type.members().size()));
    const RecordLayout& shape = layouts_.Of(type);
    const std::vector<MemberLayout>& layout = shape.members;
    // The items of unbounded lists, as they come; only for a type that has such members.
    std::vector<std::optional<List>> collected(shape.hasUnboundedMembers ? layout.size() : 0);
    // Members mostly come in their order: the search for a child's member starts at the one
    // after the last found and goes round once.
    std::size_t next = 0;
    auto matching = [&](const xmlNode* child) {
        for (std::size_t tried = 0; tried < layout.size(); ++tried) {
            const std::size_t at = (next + tried) % layout.size();
            const MemberLayout& member = layout[at];
            // An element reference is the referenced element, whatever its namespace.
            if (member.member->flags.Has(MemberFlag::Reference)
                    ? xml::LocalName(child) == member.read.name
                    : IsMemberElement(child, member.read))
                return at;
        }
        return layout.size();
    };
    for (xmlNode* child = element->children; child != nullptr; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        const std::size_t at = matching(child);
        if (at == layout.size())
            continue;  // not declared by the contract
        next = at;
        const MemberLayout& entry = layout[at];
        const MemberInfo& member = *entry.member;
        const ReadPath memberPath = path.Member(member.name);
        if (member.flags.Has(MemberFlag::Unbounded)) {
            const auto& list = static_cast<const ListType&>(*member.type);
            if (!collected[at])
                collected[at].emplace(list);
            collected[at]->Add(ReadValue(child, list.item(), std::nullopt,
                                         memberPath.Item(collected[at]->Count())));
            continue;
        }
        if (record->IsSet(member))
            throw EInvalidMessage(memberPath.Text() + " appears twice");
        next = at + 1;
        record->Set(member, ReadValue(child, *member.type, entry.items, memberPath));
    }
    for (std::size_t at = 0; at < collected.size(); ++at) {
        if (collected[at])
            record->Set(*layout[at].member, std::move(*collected[at]));
    }
    return record;
}

Value ValueReader::ReadScalar(xmlNode* element, ScalarKind kind, const ReadPath& path) const {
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
            return Converted(element, path, [](std::string_view text) { return TXSDecimal(text); });
        case ScalarKind::AnyType:
            return ReadVariant(element, path);
        case ScalarKind::Xml:
            return XmlFragment(xml::ElementText(element));
    }
    return {};
}

// A value carries its type as xsi:type="xsd:int"; a value without one is a text. An array holds
// one element per value, or is marked as a SOAP-encoded array when it holds none.
Variant ValueReader::ReadVariant(xmlNode* element, const ReadPath& path) const {
    auto scalarOf = [&](xmlNode* holder, const ReadPath& at) {
        ScalarKind kind = ScalarKind::String;
        if (const auto type = XsiType(holder)) {
            const ScalarType* scalar = FindScalar("xs:" + type->name.name);
            if (type->name.ns != xml::kSchemaNamespace || scalar == nullptr)
                throw EInvalidMessage(at.Text() + ": xsi:type " + type->written +
                                      " is no scalar of XML Schema");
            kind = scalar->scalar();
        }
        return AsVariantScalar(ReadScalar(holder, kind, at), at);
    };
    const std::vector<xmlNode*> items = ChildElements(element);
    const auto type = XsiType(element);
    if (items.empty() &&
        !(type && type->name == QName{std::string(xml::kEncodingNamespace), "Array"}))
        return Variant(scalarOf(element, path));
    Variant::Array array;
    for (xmlNode* item : items) {
        const ReadPath itemPath = path.Item(array.size());
        const Target target = Resolve(item, itemPath);
        array.push_back(scalarOf(target.element(), itemPath));
    }
    return Variant(std::move(array));
}

Value ValueReader::ReadList(xmlNode* element, const ListType& list,
                            const std::optional<QName>& given, const ReadPath& path) const {
    if (list.IsByteList())
        return Converted(element, path, ByteList::FromBase64);
    const QName itemElement = given ? *given : *ItemElement(registries_, list, std::nullopt, false);
    List items(list);
    for (xmlNode* child = element->children; child != nullptr; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        const ReadPath itemPath = path.Item(items.Count());
        if (IsItem(child, itemElement, itemPath))
            items.Add(ReadValue(child, list.item(), std::nullopt, itemPath));
    }
    return items;
}

}  // namespace soap::wire
