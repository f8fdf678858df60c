/*
 * Checks an XML text against the platform's schema and returns the complaints as text.
 * SchemaErrors parses the text, then validates the tree with the schema that Schema() compiles on
 * first use and keeps. Both the compiling and the validating report through Collect, which appends
 * to a string owned by the caller.
 */
#include "schema_validation.h"

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <memory>
#include <stdexcept>

namespace soap::shipper {
namespace {

// libxml2 2.9 passes the error as mutable, later versions as const.
void Collect(void* messages, xmlErrorPtr error) {
    // The untyped pointer is the string passed when the handler was set, so that string must
    // outlive the parse or validation.
    std::string& out = *static_cast<std::string*>(messages);
    out += "line " + std::to_string(error->line) + ": " + (error->message ? error->message : "");
    if (out.empty() || out.back() != '\n')
        out += "\n";
}

// Parsed once for the run.
xmlSchemaPtr Schema() {
    static const std::unique_ptr<xmlSchema, decltype(&xmlSchemaFree)> schema = [] {
        const std::unique_ptr<xmlSchemaParserCtxt, decltype(&xmlSchemaFreeParserCtxt)> parser(
            xmlSchemaNewParserCtxt(ZV_SHIPPER_SCHEMA), xmlSchemaFreeParserCtxt);
        std::string messages;
        xmlSchemaSetParserStructuredErrors(parser.get(), Collect, &messages);
        xmlSchemaPtr parsed = xmlSchemaParse(parser.get());
        // Throwing here leaves the static uninitialised, so the next call compiles again and fails
        // with the same detail.
        if (parsed == nullptr)
            throw std::runtime_error("the schema " + std::string(ZV_SHIPPER_SCHEMA) +
                                     " does not compile:\n" + messages);
        return std::unique_ptr<xmlSchema, decltype(&xmlSchemaFree)>(parsed, xmlSchemaFree);
    }();
    return schema.get();
}

}  // namespace

std::string SchemaErrors(std::string_view xml) {
    std::string messages;
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, nullptr,
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
        xmlFreeDoc);
    if (document == nullptr)
        return "not well-formed XML\n";
    const std::unique_ptr<xmlSchemaValidCtxt, decltype(&xmlSchemaFreeValidCtxt)> validator(
        xmlSchemaNewValidCtxt(Schema()), xmlSchemaFreeValidCtxt);
    xmlSchemaSetValidStructuredErrors(validator.get(), Collect, &messages);
    // A nonzero result without any message must not return an empty string, which callers read as
    // valid.
    if (xmlSchemaValidateDoc(validator.get(), document.get()) != 0 && messages.empty())
        messages = "invalid, without a message\n";
    return messages;
}

}  // namespace soap::shipper
