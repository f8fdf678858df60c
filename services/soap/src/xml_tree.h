// What the writer and the reader share of libxml2: the SOAP 1.1 and XML Schema namespaces, the
// owning pointer of a document and the names and attributes of nodes. XML from outside is parsed
// by untrusted_xml.h.
#pragma once

#include <libxml/tree.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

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

// The document as bytes in that encoding (UTF-8 when empty), with its XML declaration;
// characters the encoding lacks become character references.
std::string Serialize(xmlDoc* document, std::string_view encoding);

std::string_view NamespaceOf(const xmlNode* node);  // "" for none

// The value of an attribute in a namespace ("" for an unqualified one), or none.
std::optional<std::string> Attribute(const xmlNode* element, std::string_view ns,
                                     std::string_view name);

}  // namespace soap::xml
