// Reads elements into values by the rules the writer writes them (value_writer.h), from the
// events of the elements as the parser reads them (xml_events.h), without a tree: a record is
// created by the type that is expected where it stands, never by a name or xsi:type on the
// wire; each member element present is converted and set, so exactly the members present end
// up specified; an element marked xsi:nil leaves its member without a value (specified); list
// items are read in document order; elements that the contract does not declare are skipped
// when they stand in a namespace known to the reading (one of the record's members, or one in
// which some contract is registered), and refused in any other: a peer that moved its contracts
// to another namespace would otherwise read as one whose records and lists are all empty. A
// record holding an element reference (a dataset: its schema, then content of any namespace)
// takes elements of every namespace.
// A member element given twice, a value that does not convert (a number beyond its type
// included) or an unknown enumeration value raises EInvalidMessage with the path of the element
// ("PlaceResult.Order.Lines[1].Quantity").
//
// The values being read are a stack of frames, one for each element open that holds a value.
//
// The rpc/encoded reader (encoded_value_reader.h) derives from this one: it says otherwise
// which element an accessor stands for and which elements are a record's members and a list's
// items.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "fragment_writer.h"
#include "record_layout.h"
#include "services/soap/registries.h"
#include "services/soap/remotable.h"
#include "xml_events.h"

namespace soap::wire {

class ValueReader : public xml::XmlEvents {
  public:
    explicit ValueReader(const Registries& registries);
    ~ValueReader() override;
    ValueReader(const ValueReader&) = delete;
    ValueReader& operator=(const ValueReader&) = delete;

    // The value of an accessor (a parameter's or a result's element) of that type: its start
    // is given here, the events of its content follow, and with its end the value is read
    // (Reading() turns false). items is the element of a list's items (wire_names.h ItemElement);
    // path names the value in errors.
    void BeginValue(const xml::StartTag& accessor, const TypeInfo& type,
                    const std::optional<QName>& items, std::string path);
    // A record standing alone, a document of one element: never nil, never a reference.
    void BeginRecord(const xml::StartTag& element, const RecordType& type, std::string path);
    bool Reading() const { return !frames_.empty(); }
    Value TakeValue() { return std::move(value_); }

    void Begin(const xml::NameTable& names) override;
    void StartElement(const xml::StartTag& tag) override;
    void Characters(std::string_view text) override;
    void EndElement() override;
    void Comment(std::string_view text) override;
    void ProcessingInstruction(std::string_view target, std::string_view data) override;

  protected:
    static constexpr std::size_t kNoItem = static_cast<std::size_t>(-1);

    // Where a value stands below the frame on top: a member's name, an item's place, or both
    // for an item of an unbounded list.
    struct Step {
        std::string_view member;
        std::size_t item = kNoItem;
    };

    // A value read from another element than its accessor: that element's start, and its
    // content given (as events to the reader) once the value's frame is made.
    class Referenced {
      public:
        virtual const xml::StartTag& Tag() const = 0;
        virtual void GiveContent(ValueReader& reader) = 0;

      protected:
        ~Referenced() = default;
    };

    // The element an accessor stands for when it is not the accessor itself; here none.
    virtual Referenced* Resolve(const xml::StartTag& accessor, const Step& step);
    // Here an element of the expected name in its namespace.
    virtual bool IsMemberElement(const xml::StartTag& child,
                                 const xml::InternedName& expected) const;
    virtual bool IsItem(const xml::StartTag& child, const xml::InternedName& item,
                        const Step& step) const;
    // Whether an element's namespace says which member or item it is; here it does, so an
    // element in a namespace the contract does not know is refused.
    virtual bool NamespacesAreSignificant() const { return true; }

    // The path of the value at that step below the frame on top, for errors.
    std::string PathText(const Step& step) const;
    // The values being read, one inside the other.
    std::size_t OpenValues() const { return openValues_; }
    const xml::NameTable& Names() const { return *names_; }

  private:
    struct ReadMember {
        const MemberLayout* layout;
        xml::InternedName read;
        std::optional<xml::InternedName> items;
        bool byLocalName;  // an element reference: the referenced element, whatever its namespace
    };
    struct ReadLayout {
        std::vector<ReadMember> members;
        bool hasUnboundedMembers = false;
        std::size_t lastCount = 0;  // members the last record of the type had: its room
        std::vector<const xmlChar*> namespaces;  // of its members' elements
        bool anyNamespace = false;               // it holds an element reference
    };

    struct XsiType {
        QName name;           // {"", written} when its prefix is declared nowhere
        std::string written;  // as the element has it
    };

    enum class Reads { NoValue, Text, Record, List, Variant, Fragment };

    struct Frame {
        Reads reads = Reads::NoValue;
        Step step;
        std::size_t slot = 0;       // its member in the parent record's layout
        bool isValue = false;       // an accessor's: one of OpenValues
        bool contentGiven = false;  // a referenced value's: the accessor's own is skipped
        int skipped = 0;            // elements open inside it that are skipped
        const TypeInfo* type = nullptr;
        // a record
        RecordPtr record;
        ReadLayout* layout = nullptr;
        std::size_t next = 0;                        // the member after the last one found
        std::size_t set = 0;                         // members set
        std::vector<std::optional<List>> collected;  // the items of unbounded lists
        // a list
        std::optional<List> list;
        xml::InternedName items;
        // a variant
        std::optional<XsiType> xsiType;
        bool hasItems = false;
        Variant::Array array;
        std::string ownText;
        // an XML fragment
        std::unique_ptr<xml::FragmentWriter> fragment;
    };

    static std::optional<XsiType> ReadXsiType(const xml::StartTag& tag);
    ReadLayout& LayoutOf(const RecordType& type);
    // The accessor's value, read from the accessor or the element it references; open makes
    // its frame from the start tag that describes it.
    template <class OpenFrame>
    void ReadAccessor(const xml::StartTag& accessor, const Step& step, OpenFrame open);
    void StartValue(const xml::StartTag& accessor, const TypeInfo& type,
                    const xml::InternedName* items, const Step& step, std::size_t slot);
    void StartVariantItem(const xml::StartTag& accessor, const Step& step);
    void Open(const xml::StartTag& tag, const TypeInfo& type, const xml::InternedName* items,
              const Step& step, std::size_t slot);
    Frame& Push(Reads reads, const Step& step, std::size_t slot);
    void StartMember(Frame& frame, const xml::StartTag& child);
    void RefuseForeignMember(const Frame& frame, const xml::StartTag& child) const;
    bool IsKnownNamespace(const xml::InternedName& element) const;
    Value Finish(Frame& frame);
    Value Converted(const TypeInfo& type, std::string_view text) const;
    void Deliver(Value value, std::size_t slot, const Step& step);
    std::string PathText() const { return PathText(Step()); }

    const Registries& registries_;
    RecordLayouts layouts_;  // filled as the message's record types come
    std::unordered_map<const RecordType*, ReadLayout> readLayouts_;
    const xml::NameTable* names_ = nullptr;
    std::string root_;
    std::vector<Frame> frames_;
    std::size_t openValues_ = 0;
    std::string text_;  // of the text value being read
    Value value_;
};

}  // namespace soap::wire
