#include "xml_tree.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <mutex>

#include "soap/soap_errors.h"

namespace soap::xml {
namespace {

// What a parse found wrong, filled by the SAX hooks below while libxml2 parses.
struct ParseGuard {
    const ReadLimits* limits = nullptr;
    startElementNsSAX2Func startElement = nullptr;
    std::string refusal;
};

void Refuse(xmlParserCtxtPtr context, std::string why) {
    auto* guard = static_cast<ParseGuard*>(context->_private);
    if (guard->refusal.empty())
        guard->refusal = std::move(why);
    xmlStopParser(context);
}

void OnDoctype(void* context, const xmlChar*, const xmlChar*, const xmlChar*) {
    Refuse(static_cast<xmlParserCtxtPtr>(context), "it declares a document type (DOCTYPE)");
}

void OnStartElement(void* context, const xmlChar* localName, const xmlChar* prefix,
                    const xmlChar* uri, int namespaceCount, const xmlChar** namespaces,
                    int attributeCount, int defaultedCount, const xmlChar** attributes) {
    auto* parser = static_cast<xmlParserCtxtPtr>(context);
    auto* guard = static_cast<ParseGuard*>(parser->_private);
    // nameNr counts the elements open around this one.
    if (parser->nameNr + 1 > guard->limits->maxDepth) {
        Refuse(parser, "its elements nest deeper than " + std::to_string(guard->limits->maxDepth) +
                           " levels");
        return;
    }
    guard->startElement(context, localName, prefix, uri, namespaceCount, namespaces, attributeCount,
                        defaultedCount, attributes);
}

// libxml2 reports through the parser's context; nothing reaches the standard error.
void OnError(void*, xmlErrorPtr) {}

void CheckSizes(const xmlNode* node, const ReadLimits& limits, std::string_view what) {
    for (; node != nullptr; node = node->next) {
        if ((node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) &&
            node->content != nullptr &&
            xmlStrlen(node->content) > static_cast<int>(limits.maxTextBytes))
            throw EInvalidMessage(std::string(what) + " is refused: a text is longer than " +
                                  std::to_string(limits.maxTextBytes) + " bytes");
        if (node->type == XML_ELEMENT_NODE) {
            for (const xmlAttr* attribute = node->properties; attribute != nullptr;
                 attribute = attribute->next)
                CheckSizes(attribute->children, limits, what);
            CheckSizes(node->children, limits, what);
        }
    }
}

}  // namespace

Document ParseUntrusted(std::string_view text, const ReadLimits& limits, std::string_view what) {
    static std::once_flag initialised;
    std::call_once(initialised, [] { xmlInitParser(); });
    if (text.size() > limits.maxBytes)
        throw EInvalidMessage(std::string(what) + " is refused: it is longer than " +
                              std::to_string(limits.maxBytes) + " bytes");
    std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> parser(xmlNewParserCtxt(),
                                                                        &xmlFreeParserCtxt);
    if (!parser)
        throw EInvalidMessage("no memory to read " + std::string(what));
    ParseGuard guard;
    guard.limits = &limits;
    guard.startElement = parser->sax->startElementNs;
    parser->_private = &guard;
    parser->sax->internalSubset = OnDoctype;
    parser->sax->startElementNs = OnStartElement;
    parser->sax->serror = OnError;
    parser->sax->warning = nullptr;
    parser->sax->error = nullptr;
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
    if (!document || !parser->wellFormed || !parser->nsWellFormed) {
        const xmlError* error = xmlCtxtGetLastError(parser.get());
        std::string why = error && error->message ? error->message : "unknown error";
        while (!why.empty() && (why.back() == '\n' || why.back() == ' '))
            why.pop_back();
        throw EInvalidMessage(std::string(what) + " is no well-formed XML: " + why +
                              (error ? " (line " + std::to_string(error->line) + ")" : ""));
    }
    CheckSizes(xmlDocGetRootElement(document.get()), limits, what);
    return document;
}

std::string Serialize(xmlDoc* document, std::string_view encoding) {
    const std::string name = encoding.empty() ? "UTF-8" : std::string(encoding);
    xmlChar* bytes = nullptr;
    int size = 0;
    xmlDocDumpMemoryEnc(document, &bytes, &size, name.c_str());
    if (bytes == nullptr)
        throw rtl::Exception("the message cannot be written in the encoding " + name);
    std::string text(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
    xmlFree(bytes);
    return text;
}

std::string_view LocalName(const xmlNode* node) {
    return reinterpret_cast<const char*>(node->name);
}

std::string_view NamespaceOf(const xmlNode* node) {
    if (node->ns == nullptr || node->ns->href == nullptr)
        return {};
    return reinterpret_cast<const char*>(node->ns->href);
}

std::string ElementText(xmlNode* element) {
    Document fresh(xmlNewDoc(Chars("1.0")));
    xmlNode* copy = xmlDocCopyNode(element, fresh.get(), 1);
    xmlDocSetRootElement(fresh.get(), copy);
    xmlReconciliateNs(fresh.get(), copy);
    std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> buffer(xmlBufferCreate(), &xmlBufferFree);
    xmlNodeDump(buffer.get(), fresh.get(), copy, 0, 0);
    return reinterpret_cast<const char*>(xmlBufferContent(buffer.get()));
}

std::optional<std::string> Attribute(const xmlNode* element, std::string_view ns,
                                     std::string_view name) {
    const std::string uri(ns);
    const std::string local(name);
    xmlChar* value = uri.empty() ? xmlGetNoNsProp(element, Chars(local))
                                 : xmlGetNsProp(element, Chars(local), Chars(uri));
    if (value == nullptr)
        return std::nullopt;
    std::string text(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return text;
}

}  // namespace soap::xml
