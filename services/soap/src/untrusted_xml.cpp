#include "untrusted_xml.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <cstring>
#include <exception>
#include <mutex>
#include <vector>

#include "attribute_count.h"
#include "services/soap/soap_errors.h"

namespace soap::xml {
namespace {

// Without entity substitution libxml2 hands an attribute's "&" on as "&#38;", which its own
// tree builder decodes again; nothing else in a value starts with "&".
std::string DecodedAttribute(const xmlChar* begin, const xmlChar* end) {
    const std::string_view raw(reinterpret_cast<const char*>(begin),
                               static_cast<std::size_t>(end - begin));
    std::string value;
    value.reserve(raw.size());
    for (std::size_t at = 0; at < raw.size(); ++at) {
        value += raw[at];
        if (raw[at] == '&' && raw.substr(at, 5) == "&#38;")
            at += 4;
    }
    return value;
}

// The namespaces in scope where the parser stands, innermost last.
class NamespaceStack {
  public:
    void Push(int count, const xmlChar** namespaces) {
        for (int i = 0; i < count; ++i)
            bindings_.push_back({View(namespaces[2 * i]), View(namespaces[2 * i + 1])});
        counts_.push_back(static_cast<std::size_t>(count));
    }
    void Pop() {
        bindings_.resize(bindings_.size() - counts_.back());
        counts_.pop_back();
    }
    std::optional<std::string_view> Find(std::string_view prefix) const {
        for (auto binding = bindings_.rbegin(); binding != bindings_.rend(); ++binding) {
            if (binding->prefix == prefix)
                return binding->uri.empty() ? std::nullopt : std::optional(binding->uri);
        }
        if (prefix == "xml")
            return View(XML_XML_NAMESPACE);
        return std::nullopt;
    }

  private:
    std::vector<NamespaceDeclaration> bindings_;
    std::vector<std::size_t> counts_;
};

// A start tag as libxml2's SAX2 parser reports it: attributes as five pointers each (local
// name, prefix, namespace, value, end of value), declarations as two (prefix, namespace).
class SaxStartTag final : public StartTag {
  public:
    SaxStartTag(const xmlChar* local, const xmlChar* prefix, const xmlChar* uri, int nsCount,
                const xmlChar** namespaces, int attributeCount, const xmlChar** attributes,
                const NamespaceStack& scope)
        : StartTag({uri, local}, prefix),
          nsCount_(nsCount),
          namespaces_(namespaces),
          attributeCount_(attributeCount),
          attributes_(attributes),
          scope_(scope) {}

    std::optional<std::string> Attribute(std::string_view ns,
                                         std::string_view local) const override {
        for (int i = 0; i < attributeCount_; ++i) {
            const xmlChar** attribute = attributes_ + 5 * i;
            if (View(attribute[0]) == local && View(attribute[2]) == ns)
                return DecodedAttribute(attribute[3], attribute[4]);
        }
        return std::nullopt;
    }

    std::vector<AttributeText> Attributes() const override {
        std::vector<AttributeText> all;
        for (int i = 0; i < attributeCount_; ++i) {
            const xmlChar** attribute = attributes_ + 5 * i;
            all.push_back({View(attribute[2]), View(attribute[1]), View(attribute[0]),
                           DecodedAttribute(attribute[3], attribute[4])});
        }
        return all;
    }

    std::vector<NamespaceDeclaration> Namespaces() const override {
        std::vector<NamespaceDeclaration> all;
        for (int i = 0; i < nsCount_; ++i)
            all.push_back({View(namespaces_[2 * i]), View(namespaces_[2 * i + 1])});
        return all;
    }

    std::optional<std::string_view> NamespaceOfPrefix(std::string_view prefix) const override {
        return scope_.Find(prefix);
    }

  private:
    int nsCount_;
    const xmlChar** namespaces_;
    int attributeCount_;
    const xmlChar** attributes_;
    const NamespaceStack& scope_;
};

// What a parse found wrong, and where its events go: to the reader's XmlEvents, or to
// libxml2's own handlers, which build its tree.
struct Guard {
    const ReadLimits& limits;
    XmlEvents* events;
    xmlSAXHandler tree;  // libxml2's handlers, when there are no events
    NamespaceStack scope;
    std::optional<NameTable> names;
    std::string refusal;
    std::exception_ptr failure;
    std::size_t textRun = 0;  // the text since the last element, comment or instruction
};

Guard& GuardOf(void* context) {
    return *static_cast<Guard*>(static_cast<xmlParserCtxtPtr>(context)->_private);
}

void Refuse(void* context, std::string why) {
    Guard& guard = GuardOf(context);
    if (guard.refusal.empty())
        guard.refusal = std::move(why);
    xmlStopParser(static_cast<xmlParserCtxtPtr>(context));
}

std::string TooLong(const Guard& guard) {
    return "a text is longer than " + std::to_string(guard.limits.maxTextBytes) + " bytes";
}

// Whether the events may go on. After a namespace error libxml2 reads on and reports the error
// at the end, as it does for a tree; after an error of the reader the parser reads on too, so
// that what is wrong with the text itself (a DOCTYPE, its depth, its texts, its form) is what
// is reported first, as it would be of a tree read once parsed. Nothing more is given.
bool Deliverable(void* context) {
    const auto* parser = static_cast<xmlParserCtxtPtr>(context);
    return parser->nsWellFormed && GuardOf(context).failure == nullptr;
}

template <class Call>
void Deliver(void* context, Call call) {
    try {
        call(*GuardOf(context).events);
    } catch (...) {
        GuardOf(context).failure = std::current_exception();
    }
}

void OnDoctype(void* context, const xmlChar*, const xmlChar*, const xmlChar*) {
    Refuse(context, "it declares a document type (DOCTYPE)");
}

void OnStartElement(void* context, const xmlChar* local, const xmlChar* prefix, const xmlChar* uri,
                    int nsCount, const xmlChar** namespaces, int attributeCount, int defaultedCount,
                    const xmlChar** attributes) {
    auto* parser = static_cast<xmlParserCtxtPtr>(context);
    Guard& guard = GuardOf(context);
    // nameNr counts the elements open around this one.
    if (parser->nameNr + 1 > guard.limits.maxDepth) {
        Refuse(context, "its elements nest deeper than " + std::to_string(guard.limits.maxDepth) +
                            " levels");
        return;
    }
    for (int i = 0; i < attributeCount; ++i) {
        const xmlChar** attribute = attributes + 5 * i;
        if (static_cast<std::size_t>(attribute[4] - attribute[3]) > guard.limits.maxTextBytes &&
            DecodedAttribute(attribute[3], attribute[4]).size() > guard.limits.maxTextBytes) {
            Refuse(context, TooLong(guard));
            return;
        }
    }
    guard.textRun = 0;
    if (guard.events == nullptr) {
        guard.tree.startElementNs(context, local, prefix, uri, nsCount, namespaces, attributeCount,
                                  defaultedCount, attributes);
        return;
    }
    if (!Deliverable(context))
        return;
    guard.scope.Push(nsCount, namespaces);
    Deliver(context, [&](XmlEvents& events) {
        events.StartElement(SaxStartTag(local, prefix, uri, nsCount, namespaces, attributeCount,
                                        attributes, guard.scope));
    });
}

void OnEndElement(void* context, const xmlChar* local, const xmlChar* prefix, const xmlChar* uri) {
    Guard& guard = GuardOf(context);
    guard.textRun = 0;
    if (guard.events == nullptr) {
        guard.tree.endElementNs(context, local, prefix, uri);
        return;
    }
    if (!Deliverable(context))
        return;
    guard.scope.Pop();
    Deliver(context, [](XmlEvents& events) { events.EndElement(); });
}

void OnCharacters(void* context, const xmlChar* text, int length) {
    Guard& guard = GuardOf(context);
    guard.textRun += static_cast<std::size_t>(length);
    if (guard.textRun > guard.limits.maxTextBytes) {
        Refuse(context, TooLong(guard));
        return;
    }
    if (guard.events == nullptr) {
        guard.tree.characters(context, text, length);
        return;
    }
    if (!Deliverable(context))
        return;
    Deliver(context, [&](XmlEvents& events) {
        events.Characters(std::string_view(reinterpret_cast<const char*>(text),
                                           static_cast<std::size_t>(length)));
    });
}

void OnComment(void* context, const xmlChar* text) {
    Guard& guard = GuardOf(context);
    guard.textRun = 0;
    if (guard.events == nullptr) {
        guard.tree.comment(context, text);
        return;
    }
    if (Deliverable(context))
        Deliver(context, [&](XmlEvents& events) { events.Comment(View(text)); });
}

void OnProcessingInstruction(void* context, const xmlChar* target, const xmlChar* data) {
    Guard& guard = GuardOf(context);
    guard.textRun = 0;
    if (guard.events == nullptr) {
        guard.tree.processingInstruction(context, target, data);
        return;
    }
    if (Deliverable(context)) {
        Deliver(context,
                [&](XmlEvents& events) { events.ProcessingInstruction(View(target), View(data)); });
    }
}

void OnStartDocument(void* context) {
    Guard& guard = GuardOf(context);
    if (guard.events == nullptr) {
        guard.tree.startDocument(context);
        return;
    }
    guard.names.emplace(static_cast<xmlParserCtxtPtr>(context)->dict);
    Deliver(context, [&](XmlEvents& events) { events.Begin(*guard.names); });
}

// libxml2 reports through the parser's context; nothing reaches the standard error.
void OnError(void*, xmlErrorPtr) {}

// Our handlers in place of libxml2's; those that build the tree are kept in the guard.
void InstallHandlers(xmlSAXHandler& sax, Guard& guard) {
    guard.tree = sax;
    if (guard.events != nullptr) {
        const unsigned int initialised = sax.initialized;
        sax = xmlSAXHandler{};
        sax.initialized = initialised;
    }
    sax.internalSubset = OnDoctype;
    sax.startDocument = OnStartDocument;
    sax.startElementNs = OnStartElement;
    sax.endElementNs = OnEndElement;
    sax.characters = OnCharacters;
    sax.ignorableWhitespace = OnCharacters;
    sax.cdataBlock = OnCharacters;
    sax.comment = OnComment;
    sax.processingInstruction = OnProcessingInstruction;
    sax.serror = OnError;
    sax.warning = nullptr;
    sax.error = nullptr;
}

// Parses with the guard's handlers; the tree, when libxml2 builds one.
Document Parse(std::string_view text, std::string_view what, Guard& guard) {
    static std::once_flag initialised;
    std::call_once(initialised, [] { xmlInitParser(); });
    if (text.size() > guard.limits.maxBytes)
        throw EInvalidMessage(std::string(what) + " is refused: it is longer than " +
                              std::to_string(guard.limits.maxBytes) + " bytes");
    if (SomeStartTagHasMoreAttributesThan(text, guard.limits.maxAttributes))
        throw EInvalidMessage(std::string(what) + " is refused: an element has more than " +
                              std::to_string(guard.limits.maxAttributes) + " attributes");
    std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> parser(xmlNewParserCtxt(),
                                                                        &xmlFreeParserCtxt);
    if (!parser)
        throw EInvalidMessage("no memory to read " + std::string(what));
    parser->_private = &guard;
    InstallHandlers(*parser->sax, guard);
    // No XML_PARSE_NOENT, XML_PARSE_DTDLOAD or XML_PARSE_HUGE: entities stay unexpanded, no
    // DTD is fetched and libxml2's own limits stay in force behind ours. XML_PARSE_COMPACT keeps
    // a short text inside its node, an allocation less for most values; nothing here changes a
    // parsed tree, which that option forbids.
    Document document(xmlCtxtReadMemory(parser.get(), text.data(), static_cast<int>(text.size()),
                                        nullptr, nullptr,
                                        XML_PARSE_NONET | XML_PARSE_NOCDATA | XML_PARSE_NOERROR |
                                            XML_PARSE_NOWARNING | XML_PARSE_COMPACT));
    if (!guard.refusal.empty())
        throw EInvalidMessage(std::string(what) + " is refused: " + guard.refusal);
    if (guard.failure)
        std::rethrow_exception(guard.failure);
    if (!parser->wellFormed || !parser->nsWellFormed || (guard.events == nullptr && !document)) {
        const xmlError* error = xmlCtxtGetLastError(parser.get());
        std::string why = error && error->message ? error->message : "unknown error";
        while (!why.empty() && (why.back() == '\n' || why.back() == ' '))
            why.pop_back();
        throw EInvalidMessage(std::string(what) + " is no well-formed XML: " + why +
                              (error ? " (line " + std::to_string(error->line) + ")" : ""));
    }
    return document;
}

}  // namespace

const xmlChar* NameTable::Intern(std::string_view text) const {
    if (text.empty())
        return nullptr;
    return xmlDictLookup(dict_, reinterpret_cast<const xmlChar*>(text.data()),
                         static_cast<int>(text.size()));
}

void ReadUntrusted(std::string_view text, const ReadLimits& limits, std::string_view what,
                   XmlEvents& events) {
    Guard guard{limits, &events, {}, {}, {}, {}, {}};
    Parse(text, what, guard);
}

Document ParseUntrusted(std::string_view text, const ReadLimits& limits, std::string_view what) {
    Guard guard{limits, nullptr, {}, {}, {}, {}, {}};
    return Parse(text, what, guard);
}

}  // namespace soap::xml
