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
// The rpc/encoded writer derives from this one and changes what its hooks say.
#pragma once

#include <libxml/tree.h>

#include <optional>
#include <string>

#include "record_layout.h"
#include "services/soap/registries.h"
#include "services/soap/remotable.h"
#include "value_path.h"

namespace soap::wire {

// An element under parent (the document's root when parent is null) with that name.
xmlNode* NewElement(xmlDoc* document, xmlNode* parent, const QName& name);

class ValueWriter {
  public:
    // The document's root declares the prefixes xsi (schemaInstance) and xsd.
    ValueWriter(const Registries& registries, xmlDoc* document, xmlNs* schemaInstance);
    ValueWriter(const ValueWriter&) = delete;
    ValueWriter& operator=(const ValueWriter&) = delete;
    virtual ~ValueWriter() = default;

    // The element of a parameter of an operation: in the port's namespace, or in none when its
    // information says unqualified.
    virtual QName ParameterElement(const std::string& portNamespace, const std::string& name,
                                   MemberFlags flags) const;
    // What the operation's element, the parameters' parent, says of them: nothing here.
    virtual void MarkOperation(xmlNode* operation);

    // A member's or a parameter's element for value, by the rules above.
    void WriteElement(xmlNode* parent, const QName& name, const TypeInfo& type, const Value& value,
                      MemberFlags flags, const std::optional<std::string>& itemName,
                      const ValuePath& what);
    void WriteMembers(xmlNode* element, const TRemotable& record, const ValuePath& what);

  protected:
    // What the rpc/encoded writer (encoded_value_writer.h) does otherwise: the element of a
    // member; the element of a list's items; what an element says of the value it holds
    // (nothing here); an element for no value; the element of a variant's array items.
    virtual QName MemberElement(const MemberInfo& member) const;
    virtual std::optional<QName> ItemsElement(const TypeInfo& type,
                                              const std::optional<std::string>& itemName,
                                              MemberFlags flags) const;
    virtual void DescribeValue(xmlNode* element, const TypeInfo& type, const Value& value);
    virtual void WriteNoValue(xmlNode* parent, const QName& name, MemberFlags flags,
                              const ValuePath& what);
    virtual QName VariantItems(xmlNode* element, std::size_t count);

    void MarkNil(xmlNode* element);

    const Registries& registries_;
    xmlDoc* document_;
    xmlNs* schemaInstance_;

  private:
    // items: the element of a list's items.
    void WriteContent(xmlNode* element, const TypeInfo& type, const Value& value,
                      const std::optional<QName>& items, const ValuePath& what);
    void WriteItems(xmlNode* parent, const QName& itemName, const List& list,
                    const ValuePath& what);
    void WriteVariant(xmlNode* element, const Variant& variant, const ValuePath& what);
    void WriteFragment(xmlNode* parent, const XmlFragment& fragment, const ValuePath& what);
    void SetText(xmlNode* element, const std::string& text, const ValuePath& what);

    // The member elements by the virtual MemberElement, filled as the message's record types come.
    RecordLayouts layouts_;
};

}  // namespace soap::wire
