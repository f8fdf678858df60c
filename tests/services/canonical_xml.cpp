/*
 * Turns XML into sorted, indented text through libxml2, so that two messages can be compared as
 * strings and a mismatch reads as a line diff. Canonical parses the text and Write walks the tree
 * from the root, one call per element; ExpectGolden sends the written message and the golden file
 * down that same path. XML that does not parse and a golden file that does not open are recorded
 * as test failures and give an empty string, so the caller carries on.
 */
#include "canonical_xml.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

namespace soap::testing {
namespace {

constexpr const char* kSchemaInstance = "http://www.w3.org/2001/XMLSchema-instance";
constexpr const char* kEncoding = "http://schemas.xmlsoap.org/soap/encoding/";

std::string Text(const xmlChar* text) {
    return text == nullptr ? std::string() : reinterpret_cast<const char*>(text);
}

std::string Expanded(const xmlNs* ns, const xmlChar* name) {
    return "{" + (ns ? Text(ns->href) : std::string()) + "}" + Text(name);
}

// "prefix:name" (perhaps followed by an array's dimensions) as "{namespace}name".
std::string Resolved(xmlNode* element, const std::string& value) {
    // Without a colon the null prefix asks for the default namespace in scope; an undeclared
    // prefix gives empty braces. With ns2 bound to urn:x, "ns2:Place[2]" becomes
    // "{urn:x}Place[2]".
    const std::size_t colon = value.find(':');
    const std::string prefix = colon == std::string::npos ? "" : value.substr(0, colon);
    xmlNs* ns =
        xmlSearchNs(element->doc, element,
                    prefix.empty() ? nullptr : reinterpret_cast<const xmlChar*>(prefix.c_str()));
    return "{" + (ns ? Text(ns->href) : std::string()) + "}" +
           (colon == std::string::npos ? value : value.substr(colon + 1));
}

std::string AttributeLine(xmlNode* element, xmlAttr* attribute) {
    xmlChar* raw = xmlNodeGetContent(reinterpret_cast<xmlNode*>(attribute));
    std::string value = Text(raw);
    xmlFree(raw);
    const std::string ns = attribute->ns ? Text(attribute->ns->href) : std::string();
    const std::string name = Text(attribute->name);
    // These two values hold a prefixed name, which means the same under another prefix; other
    // values are compared as they stand.
    if ((ns == kSchemaInstance && name == "type") || (ns == kEncoding && name == "arrayType"))
        value = Resolved(element, value);
    return Expanded(attribute->ns, attribute->name) + "=\"" + value + "\"";
}

// Control characters shown as \r, \n, \t, so that a carriage return is seen in a diff.
std::string Shown(const std::string& text) {
    std::string shown;
    for (char c : text) {
        if (c == '\r')
            shown += "\\r";
        else if (c == '\n')
            shown += "\\n";
        else if (c == '\t')
            shown += "\\t";
        else
            shown += c;
    }
    return shown;
}

void Write(xmlNode* element, int depth, std::string& out) {
    const std::string indent(2 * depth, ' ');
    std::vector<std::string> attributes;
    // libxml2 keeps xmlns declarations apart from the properties, so they never reach the output.
    for (xmlAttr* attribute = element->properties; attribute; attribute = attribute->next)
        attributes.push_back(AttributeLine(element, attribute));
    // Sorting comes after expansion, so the chosen prefixes cannot change the order.
    std::sort(attributes.begin(), attributes.end());
    out += indent + Expanded(element->ns, element->name);
    for (const std::string& attribute : attributes)
        out += " " + attribute;
    out += "\n";
    bool hasElements = false;
    // Text is gathered across the whole element, so "a", a comment and a CDATA "b" give the one
    // line "ab".
    std::string text;
    for (xmlNode* child = element->children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE)
            hasElements = true;
        else if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE)
            text += Text(child->content);
    }
    // White space is dropped only beside child elements; in a leaf it is content and is shown.
    const bool blank = text.find_first_not_of(" \t\r\n") == std::string::npos;
    if (!text.empty() && !(hasElements && blank))
        out += indent + "  \"" + Shown(text) + "\"\n";
    for (xmlNode* child = element->children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE)
            Write(child, depth + 1, out);
    }
}

}  // namespace

std::string Canonical(std::string_view xml) {
    // The parser's own messages are silenced because the failure below shows the whole text
    // instead.
    xmlDoc* document = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, nullptr,
                                     XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (document == nullptr) {
        ADD_FAILURE() << "not well-formed XML:\n" << xml;
        return {};
    }
    std::string out;
    Write(xmlDocGetRootElement(document), 0, out);
    xmlFreeDoc(document);
    return out;
}

// googletest finds this by argument lookup and prints the name in place of the struct's bytes.
void PrintTo(const GoldenCase& c, std::ostream* os) {
    *os << c.name;
}

// The name becomes part of a test's name, so it must be unique in its table and hold only letters,
// digits and underscores.
std::string GoldenCaseName(const ::testing::TestParamInfo<GoldenCase>& info) {
    return info.param.name;
}

void ExpectGolden(const GoldenCase& c) {
    EXPECT_EQ(Canonical(c.written()), Canonical(Golden(c.golden)));
}

std::string Golden(std::string_view name) {
    const std::string path = std::string(ZV_GOLDEN_DIR) + "/" + std::string(name);
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        ADD_FAILURE() << "the golden file " << path << " is missing";
        return {};
    }
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace soap::testing
