// Writes values by the rpc/encoded rules of SOAP 1.1 (sections 5 and 7) over the document
// writer's: every accessor is unqualified and carries xsi:type, the XML Schema type of a scalar
// or the registered name of a contract; a record is a struct of its written members (the same
// omission rule); a list is a SOAP-encoded array, xsi:type the list's name and SOAP-ENC:arrayType
// its item type and count, with one "item" accessor per item; an accessor without a value is
// nil, which SOAP encoding allows for any accessor. Every value stands where it is used: no
// multi-reference values are written.
//
//   <cep xsi:type="xsd:string">01001000</cep>
//   <return xsi:type="ns1:CepStructArray" SOAP-ENC:arrayType="ns1:CepStruct[1]">
//     <item xsi:type="ns1:CepStruct"><cep xsi:type="xsd:string">01001000</cep>...</item>
//   </return>
#pragma once

#include "value_writer.h"

namespace soap::wire {

class EncodedValueWriter : public ValueWriter {
  public:
    // The prefixes of the types' namespaces are declared on the envelope.
    EncodedValueWriter(const Registries& registries, xmlDoc* document, xmlNs* schemaInstance,
                       xmlNode* envelope);

    QName ParameterElement(const std::string& portNamespace, const std::string& name,
                           MemberFlags flags) const override;
    // SOAP-ENV:encodingStyle names the SOAP 1.1 encoding.
    void MarkOperation(xmlNode* operation) override;

  protected:
    QName MemberElement(const MemberInfo& member) const override;
    std::optional<QName> ItemsElement(const TypeInfo& type,
                                      const std::optional<std::string>& itemName,
                                      MemberFlags flags) const override;
    void DescribeValue(xmlNode* element, const TypeInfo& type, const Value& value) override;
    void WriteNoValue(xmlNode* parent, const QName& name, MemberFlags flags,
                      const ValuePath& what) override;
    QName VariantItems(xmlNode* element, std::size_t count) override;

  private:
    // "prefix:name", the namespace declared on the envelope the first time it is used.
    std::string Prefixed(const QName& type);
    // The type a value of that type travels as; none for variants and fragments, which say it
    // themselves.
    std::optional<QName> WireType(const TypeInfo& type, const Value& value) const;
    void MarkArray(xmlNode* element, const QName& listType, const QName& itemType,
                   std::size_t count);

    xmlNode* envelope_;
    xmlNs* encoding_;
    int declared_ = 0;  // the namespaces declared for types, for the next prefix
};

}  // namespace soap::wire
