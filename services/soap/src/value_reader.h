// Reads elements into values by the rules the writer writes them (value_writer.h): a record is
// created by the type that is expected where it stands, never by a name or xsi:type on the
// wire; each member element present is converted and set, so exactly the members present end
// up specified; an element marked xsi:nil leaves its member without a value (specified);
// list items are read in document order; elements that the contract does not declare are
// skipped. A member element given twice, a value that does not convert (a number beyond its
// type included) or an unknown enumeration value raises EInvalidMessage with the path of the
// element ("PlaceResult.Order.Lines[1].Quantity").
//
// The rpc/encoded reader (encoded_value_reader.h) derives from this one: it says otherwise
// which element an accessor stands for and which elements are a record's members and a list's
// items.
#pragma once

#include <libxml/tree.h>

#include <functional>
#include <optional>
#include <string>

#include "read_path.h"
#include "record_layout.h"
#include "soap/registries.h"
#include "soap/remotable.h"
#include "wire_names.h"

namespace soap::wire {

class ValueReader {
  public:
    explicit ValueReader(const Registries& registries)
        : registries_(registries), layouts_(registries, [&registries](const MemberInfo& member) {
              return MemberElement(registries, member);
          }) {}
    ValueReader(const ValueReader&) = delete;
    ValueReader& operator=(const ValueReader&) = delete;
    virtual ~ValueReader() = default;

    // The value of a member's, an item's or a parameter's element for that type: no value when
    // it is nil; items is the element of a list's items (wire_names.h ItemElement).
    Value ReadValue(xmlNode* accessor, const TypeInfo& type, const std::optional<QName>& items,
                    const ReadPath& path) const;
    RecordPtr ReadRecord(xmlNode* element, const RecordType& type, const ReadPath& path) const;

  protected:
    // The element whose content an accessor's value is, held while the value is read.
    class Target {
      public:
        explicit Target(xmlNode* element, std::function<void()> done = {})
            : element_(element), done_(std::move(done)) {}
        Target(const Target&) = delete;
        Target& operator=(const Target&) = delete;
        ~Target() {
            if (done_)
                done_();
        }
        xmlNode* element() const { return element_; }

      private:
        xmlNode* element_;
        std::function<void()> done_;
    };

    // Here the accessor itself.
    virtual Target Resolve(xmlNode* accessor, const ReadPath& path) const;
    // Here an element of the expected name in its namespace.
    virtual bool IsMemberElement(const xmlNode* child, const QName& expected) const;
    virtual bool IsItem(const xmlNode* child, const QName& item, const ReadPath& path) const;

    const Registries& registries_;

  private:
    Value Read(xmlNode* element, const TypeInfo& type, const std::optional<QName>& items,
               const ReadPath& path) const;
    Value ReadScalar(xmlNode* element, ScalarKind kind, const ReadPath& path) const;
    Variant ReadVariant(xmlNode* element, const ReadPath& path) const;
    Value ReadList(xmlNode* element, const ListType& list, const std::optional<QName>& items,
                   const ReadPath& path) const;

    mutable RecordLayouts layouts_;  // filled as the message's record types come
};

bool IsNil(const xmlNode* element);

}  // namespace soap::wire
