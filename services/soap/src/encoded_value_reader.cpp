#include "encoded_value_reader.h"

#include "soap/soap_errors.h"
#include "xml_tree.h"

namespace soap::wire {
namespace {

void CollectIds(xmlNode* element, std::map<std::string, xmlNode*, std::less<>>& byId) {
    for (xmlNode* child = element->children; child != nullptr; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        if (const auto id = xml::Attribute(child, "", "id")) {
            if (!byId.emplace(*id, child).second)
                throw EInvalidMessage("the answer gives the id " + *id + " to two elements");
        }
        CollectIds(child, byId);
    }
}

// The text an element holds itself, not that of the elements inside it.
std::size_t OwnTextBytes(const xmlNode* element) {
    std::size_t bytes = 0;
    for (const xmlNode* child = element->children; child != nullptr; child = child->next) {
        if ((child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) &&
            child->content != nullptr)
            bytes += static_cast<std::size_t>(xmlStrlen(child->content));
    }
    return bytes;
}

}  // namespace

EncodedValueReader::EncodedValueReader(const Registries& registries, xmlNode* body,
                                       const ReadLimits& limits)
    : ValueReader(registries), limits_(limits) {
    CollectIds(body, valuesById_);
}

ValueReader::Target EncodedValueReader::Resolve(xmlNode* accessor, const ReadPath& path) const {
    if (++values_ > limits_.maxValues)
        throw EInvalidMessage(path.Text() + ": the answer holds more than " +
                              std::to_string(limits_.maxValues) +
                              " values once its references are followed");
    if (depth_ + 1 > limits_.maxDepth)
        throw EInvalidMessage(path.Text() + ": its values nest deeper than " +
                              std::to_string(limits_.maxDepth) + " levels");
    xmlNode* element = accessor;
    std::string id;
    if (const auto href = xml::Attribute(accessor, "", "href")) {
        if (href->empty() || href->front() != '#')
            throw EInvalidMessage(path.Text() + ": the reference " + *href +
                                  " points outside the message");
        id = href->substr(1);
        const auto found = valuesById_.find(id);
        if (found == valuesById_.end())
            throw EInvalidMessage(path.Text() + ": the reference #" + id + " names no element");
        if (resolving_.contains(id))
            throw EInvalidMessage(path.Text() + ": the reference #" + id +
                                  " leads back into a value it is part of");
        element = found->second;
    }
    textBytes_ += OwnTextBytes(element);
    if (textBytes_ > limits_.maxBytes)
        throw EInvalidMessage(path.Text() + ": the answer holds more than " +
                              std::to_string(limits_.maxBytes) +
                              " bytes of text once its references are followed");
    ++depth_;
    if (!id.empty())
        resolving_.insert(id);
    return Target(element, [this, id] {
        --depth_;
        if (!id.empty())
            resolving_.erase(id);
    });
}

bool EncodedValueReader::IsMemberElement(const xmlNode* child, const QName& expected) const {
    return xml::LocalName(child) == expected.name;
}

bool EncodedValueReader::IsItem(const xmlNode* child, const QName&, const ReadPath& path) const {
    const std::string encoding(xml::kEncodingNamespace);
    if (xml::Attribute(child->parent, encoding, "offset") ||
        xml::Attribute(child, encoding, "position"))
        throw EInvalidMessage(path.Text() + ": a partially transmitted array is not read");
    return true;
}

}  // namespace soap::wire
