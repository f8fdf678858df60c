// What the writer and the reader share of libxml2: the SOAP 1.1 and XML Schema namespaces, the
// owning pointer of a document, the one way untrusted XML is parsed, and the names of nodes.
//
// Untrusted XML is parsed without entity substitution, DTD loading or network access; a
// DOCTYPE stops the parser the moment it is seen (before any of its declarations is read), so
// no entity is ever declared, let alone expanded, and no external file is opened. Depth and
// text size are capped by ReadLimits; any error of libxml2 is an EInvalidMessage.
#pragma once

#include <libxml/tree.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "soap/read_limits.h"

namespace soap::xml {

inline constexpr std::string_view kEnvelopeNamespace = "http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr std::string_view kSchemaInstanceNamespace =
    "http://www.w3.org/2001/XMLSchema-instance";
inline constexpr std::string_view kSchemaNamespace = "http://www.w3.org/2001/XMLSchema";
// SOAP 1.1 section 5: the encoding style of rpc/encoded messages and its types (Array).
inline constexpr std::string_view kEncodingNamespace = "http://schemas.xmlsoap.org/soap/encoding/";

inline const xmlChar* Chars(const std::string& text) {
    return reinterpret_cast<const xmlChar*>(text.c_str());
}

struct DocumentDeleter {
    void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};
using Document = std::unique_ptr<xmlDoc, DocumentDeleter>;

// what names the text in messages ("the answer", "the XML fragment of Dataset.schema").
Document ParseUntrusted(std::string_view text, const ReadLimits& limits, std::string_view what);

// The document as bytes in that encoding (UTF-8 when empty), with its XML declaration;
// characters the encoding lacks become character references.
std::string Serialize(xmlDoc* document, std::string_view encoding);

std::string_view LocalName(const xmlNode* node);
std::string_view NamespaceOf(const xmlNode* node);  // "" for none
// The element as a document of its own, with the namespace declarations it needs.
std::string ElementText(xmlNode* element);

// The value of an attribute in a namespace ("" for an unqualified one), or none.
std::optional<std::string> Attribute(const xmlNode* element, std::string_view ns,
                                     std::string_view name);

}  // namespace soap::xml
