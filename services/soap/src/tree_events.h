// A parsed tree given as the events of its elements, for the rpc/encoded reader: the values its
// references stand for may be anywhere in the answer's body, before or after their use, so that
// answer is read from the whole tree rather than as the parser goes.
#pragma once

#include <libxml/tree.h>

#include "xml_events.h"

namespace soap::xml {

class TreeStartTag final : public StartTag {
  public:
    TreeStartTag(const xmlNode* element, const NameTable& names);

    const xmlNode* Node() const { return element_; }

    std::optional<std::string> Attribute(std::string_view ns,
                                         std::string_view local) const override;
    std::vector<AttributeText> Attributes() const override;
    std::vector<NamespaceDeclaration> Namespaces() const override;
    std::optional<std::string_view> NamespaceOfPrefix(std::string_view prefix) const override;

  private:
    const xmlNode* element_;
};

// The element that a tag of a tree's events stands for.
inline const xmlNode* NodeOf(const StartTag& tag) {
    return static_cast<const TreeStartTag&>(tag).Node();
}

// The document's events, Begin and its root element's included.
void GiveDocument(const xmlDoc* document, XmlEvents& events);
// The events of what the element holds, not of the element itself.
void GiveContent(const xmlNode* element, const NameTable& names, XmlEvents& events);

}  // namespace soap::xml
