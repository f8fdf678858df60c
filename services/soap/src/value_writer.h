// Writes values as elements by the document/literal rules, into a libxml2 tree:
//   - a member or parameter is an element of its name, in the namespace given (the declaring
//     contract's, the port's) or in none when unqualified; an element whose namespace differs
//     from the default in scope declares it (xmlns="..."), an unqualified one under a
//     qualified parent declares none (xmlns="");
//   - no value: xsi:nil="true" where nillable, left out where optional, refused otherwise;
//   - a record holds its specified members in member order; a list one element per item,
//     named by the item name and in the list contract's namespace (an empty list: an empty
//     element); an unbounded list its items directly under the owner, nothing when empty;
//   - an element reference is the fragment's element itself; a variant carries xsi:type; a
//     byte list is base64 text.
#pragma once

#include <libxml/tree.h>

#include <optional>
#include <string>

#include "record_layout.h"
#include "soap/registries.h"
#include "soap/remotable.h"
#include "wire_path.h"

namespace soap::wire {

// An element under parent (the document's root when parent is null) with that name.
xmlNode* NewElement(xmlDoc* document, xmlNode* parent, const QName& name);

class ValueWriter {
  public:
    // The document's root declares the prefixes xsi (schemaInstance) and xsd.
    ValueWriter(const Registries& registries, xmlDoc* document, xmlNs* schemaInstance);

    // A member's or a parameter's element for value, by the rules above.
    void WriteElement(xmlNode* parent, const QName& name, const TypeInfo& type, const Value& value,
                      MemberFlags flags, const std::optional<std::string>& itemName,
                      const WirePath& what);
    void WriteMembers(xmlNode* element, const TRemotable& record, const WirePath& what);

  private:
    // items: the element of a list's items.
    void WriteContent(xmlNode* element, const TypeInfo& type, const Value& value,
                      const std::optional<QName>& items, const WirePath& what);
    void WriteItems(xmlNode* parent, const QName& itemName, const List& list, const WirePath& what);
    void WriteVariant(xmlNode* element, const Variant& variant, const WirePath& what);
    void WriteFragment(xmlNode* parent, const XmlFragment& fragment, const WirePath& what);
    void SetText(xmlNode* element, const std::string& text, const WirePath& what);
    void MarkNil(xmlNode* element);

    const Registries& registries_;
    xmlDoc* document_;
    xmlNs* schemaInstance_;
    RecordLayouts layouts_;  // filled as the message's record types come
};

}  // namespace soap::wire
