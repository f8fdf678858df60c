/*
 * Follows the references of an encoded answer while its values are being read. The constructor
 * indexes the body's elements by id; Resolve counts an accessor against the limits and, if it has
 * an href, returns a Reference to the element found. GiveContent on that Reference feeds the
 * content to a reader and then removes the entry from resolving_ and references_. References met
 * inside the content finish first, so references_ works as a stack.
 */
#include "encoded_value_reader.h"

#include "services/soap/soap_errors.h"
#include "xml_tree.h"

namespace soap::wire {
namespace {

// Goes through the whole tree below the element, so an id counts at any depth; an id on the
// starting element itself is not indexed.
void CollectIds(const xmlNode* element, std::map<std::string, const xmlNode*, std::less<>>& byId) {
    for (const xmlNode* child = element->children; child != nullptr; child = child->next) {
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
    // For "ab<x>cd</x>" this gives 2: the text of x is left to the call made for x, so nested text
    // is not counted twice.
    std::size_t bytes = 0;
    for (const xmlNode* child = element->children; child != nullptr; child = child->next) {
        if ((child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) &&
            child->content != nullptr)
            bytes += static_cast<std::size_t>(xmlStrlen(child->content));
    }
    return bytes;
}

}  // namespace

// A multi-reference value being read: held while its content is given.
class EncodedValueReader::Reference final : public Referenced {
  public:
    Reference(EncodedValueReader& owner, const xmlNode* element, std::string id)
        : owner_(owner), tag_(element, owner.Names()), id_(std::move(id)) {}

    const xml::StartTag& Tag() const override { return tag_; }

    // Its content read, the reference is let go: the owner's last reference is this one.
    void GiveContent(ValueReader& reader) override {
        // The order matters: the content is read while the id is still marked as open, which is
        // what exposes a cycle. The owner is kept in a local because pop_back destroys this object
        // along with owner_ and id_, so no member may be used after it.
        xml::GiveContent(tag_.Node(), owner_.Names(), reader);
        EncodedValueReader& owner = owner_;
        owner.resolving_.erase(id_);
        owner.references_.pop_back();
    }

  private:
    EncodedValueReader& owner_;
    xml::TreeStartTag tag_;
    std::string id_;
};

EncodedValueReader::EncodedValueReader(const Registries& registries, const xmlNode* body,
                                       const ReadLimits& limits)
    : ValueReader(registries), limits_(limits) {
    // The index holds bare node pointers, so the parsed tree must outlive this reader.
    CollectIds(body, valuesById_);
}

// Defined here because destroying references_ needs the complete Reference class, which the header
// only declares.
EncodedValueReader::~EncodedValueReader() = default;

ValueReader::Referenced* EncodedValueReader::Resolve(const xml::StartTag& accessor,
                                                     const Step& step) {
    // Plain values count as well as references, and a shared value counts again at each use. With
    // a limit of 100, the 101st raises.
    if (++values_ > limits_.maxValues)
        throw EInvalidMessage(PathText(step) + ": the answer holds more than " +
                              std::to_string(limits_.maxValues) +
                              " values once its references are followed");
    // The added one stands for the value about to be read, which is not open yet.
    if (OpenValues() + 1 > static_cast<std::size_t>(limits_.maxDepth))
        throw EInvalidMessage(PathText(step) + ": its values nest deeper than " +
                              std::to_string(limits_.maxDepth) + " levels");
    const xmlNode* element = xml::NodeOf(accessor);
    std::string id;
    if (const auto href = accessor.Attribute("", "href")) {
        if (href->empty() || href->front() != '#')
            throw EInvalidMessage(PathText(step) + ": the reference " + *href +
                                  " points outside the message");
        id = href->substr(1);
        const auto found = valuesById_.find(id);
        if (found == valuesById_.end())
            throw EInvalidMessage(PathText(step) + ": the reference #" + id + " names no element");
        // Only ids still being read are in the set, so two sibling uses of #1 both pass, while #1
        // met inside the content of #1 is refused.
        if (resolving_.contains(id))
            throw EInvalidMessage(PathText(step) + ": the reference #" + id +
                                  " leads back into a value it is part of");
        element = found->second;
    }
    // The element is the reference's target by now, or the accessor itself when it has no href, so
    // shared text is added at every use.
    textBytes_ += OwnTextBytes(element);
    if (textBytes_ > limits_.maxBytes)
        throw EInvalidMessage(PathText(step) + ": the answer holds more than " +
                              std::to_string(limits_.maxBytes) +
                              " bytes of text once its references are followed");
    if (id.empty())
        return nullptr;
    resolving_.insert(id);
    // The vector owns the Reference through a pointer, so the address returned stays valid when
    // nested references make the vector grow. It lasts until GiveContent ends.
    references_.push_back(std::make_unique<Reference>(*this, element, std::move(id)));
    return references_.back().get();
}

bool EncodedValueReader::IsMemberElement(const xml::StartTag& child,
                                         const xml::InternedName& expected) const {
    return child.Name().local == expected.local;
}

bool EncodedValueReader::IsItem(const xml::StartTag& child, const xml::InternedName&,
                                const Step& step) const {
    const std::string encoding(xml::kEncodingNamespace);
    const xmlNode* item = xml::NodeOf(child);
    // The offset is looked for on the array element, the item's parent, and the position on the
    // item. Presence alone is enough to refuse, so even an offset of zero raises.
    if (xml::Attribute(item->parent, encoding, "offset") ||
        xml::Attribute(item, encoding, "position"))
        throw EInvalidMessage(PathText(step) + ": a partially transmitted array is not read");
    return true;
}

}  // namespace soap::wire
