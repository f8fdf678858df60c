/*
 * Copies what libxml2 allocates into C++ strings and frees its buffers; NamespaceOf instead
 * returns a view into the tree, valid only as long as that namespace is.
 */
#include "xml_tree.h"

#include "rtl/exceptions.h"

namespace soap::xml {

std::string Serialize(xmlDoc* document, std::string_view encoding) {
    const std::string name = encoding.empty() ? "UTF-8" : std::string(encoding);
    xmlChar* bytes = nullptr;
    int size = 0;
    xmlDocDumpMemoryEnc(document, &bytes, &size, name.c_str());
    // The dump reports failure, such as an unknown encoding, only by leaving the pointer null.
    if (bytes == nullptr)
        throw rtl::Exception("the message cannot be written in the encoding " + name);
    std::string text(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
    xmlFree(bytes);
    return text;
}

std::string_view NamespaceOf(const xmlNode* node) {
    if (node->ns == nullptr || node->ns->href == nullptr)
        return {};
    return reinterpret_cast<const char*>(node->ns->href);
}

std::optional<std::string> Attribute(const xmlNode* element, std::string_view ns,
                                     std::string_view name) {
    // Copied because libxml2 expects terminated strings, which a view does not promise.
    const std::string uri(ns);
    const std::string local(name);
    xmlChar* value = uri.empty() ? xmlGetNoNsProp(element, Chars(local))
                                 : xmlGetNsProp(element, Chars(local), Chars(uri));
    // Null means the attribute is absent; a present but empty one yields "".
    if (value == nullptr)
        return std::nullopt;
    std::string text(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return text;
}

}  // namespace soap::xml
