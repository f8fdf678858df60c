// XML as the reader takes it: a start tag, text, an end tag, and the comments and processing
// instructions an XML fragment keeps, reported in document order by the parser (untrusted_xml.h)
// or by a walk over a parsed tree (tree_events.h). Names are the parse's own interned strings:
// two equal names are one pointer, so an element is matched by two comparisons.
#pragma once

#include <libxml/tree.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/soap/remotable_type_registry.h"

namespace soap::xml {

// A name in a namespace as interned pointers; ns is null for no namespace.
struct InternedName {
    const xmlChar* ns = nullptr;
    const xmlChar* local = nullptr;
    bool operator==(const InternedName&) const = default;
};

// The names of one parse. Interning adds a name the parse has not met yet, so that an element
// of that name met later is the same pointer.
class NameTable {
  public:
    explicit NameTable(xmlDict* dict) : dict_(dict) {}

    const xmlChar* Intern(std::string_view text) const;  // null for ""
    InternedName Intern(const QName& name) const { return {Intern(name.ns), Intern(name.name)}; }

  private:
    xmlDict* dict_;
};

inline std::string_view View(const xmlChar* text) {
    return text == nullptr ? std::string_view() : reinterpret_cast<const char*>(text);
}

// For errors: "Lines in the namespace urn:x", "return in no namespace".
inline std::string Described(std::string_view local, std::string_view ns) {
    return std::string(local) +
           (ns.empty() ? std::string(" in no namespace") : " in the namespace " + std::string(ns));
}
inline std::string Described(const InternedName& name) {
    return Described(View(name.local), View(name.ns));
}

struct AttributeText {
    std::string_view ns;  // "" for none
    std::string_view prefix;
    std::string_view local;
    std::string value;
};

struct NamespaceDeclaration {
    std::string_view prefix;  // "" for the default namespace
    std::string_view uri;
};

// An element's start: its name, and what it says of itself, valid while the event is handled.
class StartTag {
  public:
    StartTag(InternedName name, const xmlChar* prefix) : name_(name), prefix_(prefix) {}
    StartTag(const StartTag&) = delete;
    StartTag& operator=(const StartTag&) = delete;

    const InternedName& Name() const { return name_; }
    std::string_view Prefix() const { return View(prefix_); }

    // The value of the attribute of that name (ns "" for an unqualified one), or none.
    virtual std::optional<std::string> Attribute(std::string_view ns,
                                                 std::string_view local) const = 0;
    virtual std::vector<AttributeText> Attributes() const = 0;
    virtual std::vector<NamespaceDeclaration> Namespaces() const = 0;  // declared on it
    // The namespace a prefix ("" for the default) stands for where the element is, or none.
    virtual std::optional<std::string_view> NamespaceOfPrefix(std::string_view prefix) const = 0;

  protected:
    ~StartTag() = default;

  private:
    InternedName name_;
    const xmlChar* prefix_;
};

class XmlEvents {
  public:
    virtual ~XmlEvents() = default;
    // Before the first event: the names of the parse the events come from.
    virtual void Begin(const NameTable& names) = 0;
    virtual void StartElement(const StartTag& tag) = 0;
    // A text may come in several parts.
    virtual void Characters(std::string_view text) = 0;
    virtual void EndElement() = 0;
    virtual void Comment(std::string_view text) = 0;
    virtual void ProcessingInstruction(std::string_view target, std::string_view data) = 0;
};

}  // namespace soap::xml
