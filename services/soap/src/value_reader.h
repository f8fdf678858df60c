// Reads elements into values by the rules the writer writes them (value_writer.h): a record is
// created by the type that is expected where it stands, never by a name or xsi:type on the
// wire; each member element present is converted and set, so exactly the members present end
// up specified; an element marked xsi:nil leaves its member without a value (specified);
// list items are read in document order; elements that the contract does not declare are
// skipped. A member element given twice, a value that does not convert (a number beyond its
// type included) or an unknown enumeration value raises EInvalidMessage with the path of the
// element ("PlaceResult.Order.Lines[1].Quantity").
#pragma once

#include <libxml/tree.h>

#include <optional>
#include <string>

#include "record_layout.h"
#include "soap/registries.h"
#include "soap/remotable.h"
#include "wire_path.h"

namespace soap::wire {

class ValueReader {
  public:
    explicit ValueReader(const Registries& registries)
        : registries_(registries), layouts_(registries) {}

    // The value an element holds for that type; items is the element of a list's items
    // (wire_names.h ItemElement).
    Value Read(xmlNode* element, const TypeInfo& type, const std::optional<QName>& items,
               const WirePath& path) const;
    RecordPtr ReadRecord(xmlNode* element, const RecordType& type, const WirePath& path) const;

  private:
    Value ReadScalar(xmlNode* element, ScalarKind kind, const WirePath& path) const;
    Variant ReadVariant(xmlNode* element, const WirePath& path) const;
    Value ReadList(xmlNode* element, const ListType& list, const std::optional<QName>& items,
                   const WirePath& path) const;

    const Registries& registries_;
    mutable RecordLayouts layouts_;  // filled as the message's record types come
};

bool IsNil(const xmlNode* element);

}  // namespace soap::wire
