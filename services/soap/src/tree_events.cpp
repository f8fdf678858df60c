/*
 * Replays a parsed libxml2 tree as the calls of an XmlEvents handler, in document order.
 * GiveDocument announces the name table and starts at the root; from there GiveElement and
 * GiveContent call each other, so the call stack grows with the nesting of the elements.
 * TreeStartTag answers a handler's questions about an element straight from its node, so the tree
 * must outlive it.
 */
#include "tree_events.h"

#include "xml_tree.h"

namespace soap::xml {
namespace {

// Names of a parsed tree are its dictionary's; a namespace is held by its declaration.
InternedName NameOf(const xmlNode* element, const NameTable& names) {
    return {element->ns == nullptr ? nullptr : names.Intern(View(element->ns->href)),
            element->name};
}

void GiveElement(const xmlNode* element, const NameTable& names, XmlEvents& events) {
    // The start tag is a temporary that ends with this statement, so a handler must take what it
    // needs during the call.
    events.StartElement(TreeStartTag(element, names));
    GiveContent(element, names, events);
    events.EndElement();
}

}  // namespace

TreeStartTag::TreeStartTag(const xmlNode* element, const NameTable& names)
    : StartTag(NameOf(element, names), element->ns == nullptr ? nullptr : element->ns->prefix),
      element_(element) {}

std::optional<std::string> TreeStartTag::Attribute(std::string_view ns,
                                                   std::string_view local) const {
    return xml::Attribute(element_, ns, local);
}

std::vector<AttributeText> TreeStartTag::Attributes() const {
    std::vector<AttributeText> all;
    // Namespace declarations are not among these: libxml2 keeps them in nsDef, which Namespaces
    // reads.
    for (const xmlAttr* attribute = element_->properties; attribute != nullptr;
         attribute = attribute->next) {
        // The string is allocated by libxml2 and has to be copied before xmlFree below. It can be
        // null for an attribute without content, which is given as an empty text.
        xmlChar* value = xmlNodeListGetString(element_->doc, attribute->children, 1);
        all.push_back({attribute->ns == nullptr ? std::string_view() : View(attribute->ns->href),
                       attribute->ns == nullptr ? std::string_view() : View(attribute->ns->prefix),
                       View(attribute->name), value == nullptr ? "" : std::string(View(value))});
        xmlFree(value);
    }
    return all;
}

// Lists only what this element declares itself; NamespaceOfPrefix also searches its ancestors.
std::vector<NamespaceDeclaration> TreeStartTag::Namespaces() const {
    std::vector<NamespaceDeclaration> all;
    for (const xmlNs* ns = element_->nsDef; ns != nullptr; ns = ns->next)
        all.push_back({View(ns->prefix), View(ns->href)});
    return all;
}

std::optional<std::string_view> TreeStartTag::NamespaceOfPrefix(std::string_view prefix) const {
    const std::string name(prefix);
    // libxml2 wants a null-terminated prefix, hence the copy above, and a null pointer when the
    // default namespace is meant.
    const xmlNs* ns = xmlSearchNs(element_->doc, const_cast<xmlNode*>(element_),
                                  prefix.empty() ? nullptr : Chars(name));
    // An empty address, as in xmlns="", cancels an inherited default namespace, so it counts as
    // none.
    if (ns == nullptr || ns->href == nullptr || *ns->href == '\0')
        return std::nullopt;
    return View(ns->href);
}

// The document must have a root element. Begin comes first so that the handler has the name table
// before any element; comments and processing instructions outside the root are not reported.
void GiveDocument(const xmlDoc* document, XmlEvents& events) {
    const NameTable names(document->dict);
    events.Begin(names);
    GiveElement(xmlDocGetRootElement(document), names, events);
}

void GiveContent(const xmlNode* element, const NameTable& names, XmlEvents& events) {
    for (const xmlNode* child = element->children; child != nullptr; child = child->next) {
        switch (child->type) {
            case XML_ELEMENT_NODE:
                GiveElement(child, names, events);
                break;
            case XML_TEXT_NODE:
            case XML_CDATA_SECTION_NODE:
                // Each text or CDATA node makes its own call, so a handler must join the pieces:
                // "a" followed by a CDATA section "b" arrives as two calls.
                events.Characters(View(child->content));
                break;
            case XML_COMMENT_NODE:
                events.Comment(View(child->content));
                break;
            case XML_PI_NODE:
                events.ProcessingInstruction(View(child->name), View(child->content));
                break;
            // Other node types, such as unexpanded entity references, produce no event.
            default:
                break;
        }
    }
}

}  // namespace soap::xml
