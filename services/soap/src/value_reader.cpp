/*
 * Builds a Value from the events of an XML element, led by the type that is expected there. Begin
 * must come first, as it gives the table in which names are interned; BeginValue or BeginRecord
 * then opens the first frame. From there the stack of frames follows the open elements: a start
 * tag pushes a frame for a child value or is counted as skipped, and text is gathered for the top
 * frame. An end tag makes the top frame's value, pops the frame and hands the value to its parent,
 * or to value_ when no frame is left.
 */
#include "value_reader.h"

#include <algorithm>
#include <type_traits>

#include "services/soap/lexical.h"
#include "services/soap/soap_errors.h"
#include "wire_names.h"
#include "xml_tree.h"

namespace soap::wire {
namespace {

// Both spellings of a true xs:boolean count, after white space is collapsed; a missing attribute
// or other text means not nil.
bool IsNil(const xml::StartTag& tag) {
    const auto nil = tag.Attribute(xml::kSchemaInstanceNamespace, "nil");
    if (!nil)
        return false;
    const std::string_view value = lexical::Collapse(*nil);
    return value == "true" || value == "1";
}

// The path is passed as a call so that its text is built only for the error. Which held types a
// variant can take is settled at compile time; the others, such as records, throw when they turn
// up.
template <class Path>
Variant::Scalar AsVariantScalar(Value value, Path path) {
    return std::visit(
        [&](auto&& held) -> Variant::Scalar {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_constructible_v<Variant::Scalar, Held>)
                return Variant::Scalar(std::move(held));
            else
                throw EInvalidMessage(path() + ": a variant holds scalars only");
        },
        std::move(value));
}

// The xsi:type by which Finish tells an empty array from an empty text, as neither has child
// elements.
const QName kSoapArray{std::string(xml::kEncodingNamespace), "Array"};

// Compares addresses, not text: the names come from one table, where equal text has one address. A
// null pointer stands for no namespace and is kept like the others.
void AddNamespace(std::vector<const xmlChar*>& namespaces, const xmlChar* ns) {
    if (std::find(namespaces.begin(), namespaces.end(), ns) == namespaces.end())
        namespaces.push_back(ns);
}

}  // namespace

// The callback keeps a reference to the registries, so they must outlive the reader.
ValueReader::ValueReader(const Registries& registries)
    : registries_(registries), layouts_(registries, [&registries](const MemberInfo& member) {
          return MemberElement(registries, member);
      }) {}

ValueReader::~ValueReader() = default;

// The table is not owned and must live as long as the reader is used: the layouts cached by
// LayoutOf hold pointers into it.
void ValueReader::Begin(const xml::NameTable& names) {
    names_ = &names;
}

void ValueReader::BeginValue(const xml::StartTag& accessor, const TypeInfo& type,
                             const std::optional<QName>& items, std::string path) {
    // The result of an earlier reading is dropped before the new one starts.
    root_ = std::move(path);
    value_ = Value();
    // The name may live on this stack although its address is passed on, because Open copies it
    // into the list's frame.
    const xml::InternedName itemElement = items ? names_->Intern(*items) : xml::InternedName();
    StartValue(accessor, type, items ? &itemElement : nullptr, Step(), 0);
}

// Opens the record directly, so unlike BeginValue it neither follows a reference nor looks at
// xsi:nil, and the frame is not counted in openValues_.
void ValueReader::BeginRecord(const xml::StartTag& element, const RecordType& type,
                              std::string path) {
    root_ = std::move(path);
    value_ = Value();
    Open(element, type, nullptr, Step(), 0);
}

// Here no accessor refers elsewhere, so ReadAccessor reads the accessor's own tag and content.
ValueReader::Referenced* ValueReader::Resolve(const xml::StartTag&, const Step&) {
    return nullptr;
}

bool ValueReader::IsMemberElement(const xml::StartTag& child,
                                  const xml::InternedName& expected) const {
    return child.Name() == expected;
}

bool ValueReader::IsItem(const xml::StartTag& child, const xml::InternedName& item,
                         const Step&) const {
    return child.Name() == item;
}

// Joins the root, the steps of the open frames and the given step, which is not on the stack yet
// or no longer. With root "R", an open frame for member "Objeto" at item 3 and the step
// "Mensagem", the text is "R.Objeto[3].Mensagem". An empty step adds nothing, so without an
// argument the path names the top frame. Items count from zero.
std::string ValueReader::PathText(const Step& step) const {
    std::string text = root_;
    auto append = [&text](const Step& at) {
        if (!at.member.empty())
            text.append(".").append(at.member);
        if (at.item != kNoItem)
            text += "[" + std::to_string(at.item) + "]";
    };
    for (const Frame& frame : frames_)
        append(frame.step);
    append(step);
    return text;
}

// Builds a type's layout at its first use and reuses it afterwards, so member names are interned
// once per type. Frames keep the address of the entry, which must stay valid while other types are
// added.
ValueReader::ReadLayout& ValueReader::LayoutOf(const RecordType& type) {
    const auto found = readLayouts_.find(&type);
    if (found != readLayouts_.end())
        return found->second;
    const RecordLayout& shape = layouts_.Of(type);
    ReadLayout layout;
    layout.hasUnboundedMembers = shape.hasUnboundedMembers;
    layout.members.reserve(shape.members.size());
    for (const MemberLayout& member : shape.members) {
        // The members keep their order, since the index of a member here is also its slot in
        // Frame::collected and in Deliver. The pointer to the member's layout ties this entry to
        // layouts_.
        layout.members.push_back(
            {&member, names_->Intern(member.read),
             member.items ? std::optional(names_->Intern(*member.items)) : std::nullopt,
             member.member->flags.Has(MemberFlag::Reference)});
        AddNamespace(layout.namespaces, layout.members.back().read.ns);
        // One member matched by its local name alone is enough to make every namespace acceptable
        // to RefuseForeignMember.
        layout.anyNamespace = layout.anyNamespace || layout.members.back().byLocalName;
    }
    return readLayouts_.emplace(&type, std::move(layout)).first->second;
}

ValueReader::Frame& ValueReader::Push(Reads reads, const Step& step, std::size_t slot) {
    Frame& frame = frames_.emplace_back();
    frame.reads = reads;
    frame.step = step;
    frame.slot = slot;
    return frame;
}

// Opens the value of an accessor, taking tag and content from the element it refers to if there is
// one. The call open must push exactly one frame. A referenced element's content is given at once,
// through this reader's own events; contentGiven then makes the reader ignore whatever the
// accessor itself holds until its end tag closes the frame.
template <class OpenFrame>
void ValueReader::ReadAccessor(const xml::StartTag& accessor, const Step& step, OpenFrame open) {
    Referenced* referenced = Resolve(accessor, step);
    open(referenced != nullptr ? referenced->Tag() : accessor);
    // Kept as an index rather than a reference because giving the content pushes further frames,
    // which may move this one.
    const std::size_t at = frames_.size() - 1;
    frames_[at].isValue = true;
    ++openValues_;
    if (referenced != nullptr) {
        referenced->GiveContent(*this);
        frames_[at].contentGiven = true;
    }
}

// The nil mark is looked for on the tag that was resolved, so a reference to a nil element also
// gives no value.
void ValueReader::StartValue(const xml::StartTag& accessor, const TypeInfo& type,
                             const xml::InternedName* items, const Step& step, std::size_t slot) {
    ReadAccessor(accessor, step, [&](const xml::StartTag& tag) {
        if (IsNil(tag))
            Push(Reads::NoValue, step, slot);
        else
            Open(tag, type, items, step, slot);
    });
}

// The items of a variant array are never nil: each is a scalar of the type it names.
void ValueReader::StartVariantItem(const xml::StartTag& accessor, const Step& step) {
    ReadAccessor(accessor, step, [&](const xml::StartTag& tag) {
        const ScalarType* scalar = &Scalar(ScalarKind::String);
        if (const auto type = ReadXsiType(tag)) {
            // The document's prefix does not matter: "xsd:int" and "s:int" both look up "xs:int".
            // The namespace is checked below, as a foreign type could share the local name.
            scalar = FindScalar("xs:" + type->name.name);
            if (type->name.ns != xml::kSchemaNamespace || scalar == nullptr)
                throw EInvalidMessage(PathText(step) + ": xsi:type " + type->written +
                                      " is no scalar of XML Schema");
        }
        Open(tag, *scalar, nullptr, step, 0);
    });
}

// For "xsd:int" the prefix is "xsd" and the name "int"; without a colon the empty prefix asks for
// the default namespace. Nothing is refused here: the callers judge the type and quote the text as
// written.
std::optional<ValueReader::XsiType> ValueReader::ReadXsiType(const xml::StartTag& tag) {
    const auto type = tag.Attribute(xml::kSchemaInstanceNamespace, "type");
    if (!type)
        return std::nullopt;
    const std::string written(lexical::Collapse(*type));
    const std::size_t colon = written.find(':');
    const std::string prefix = colon == std::string::npos ? "" : written.substr(0, colon);
    const auto ns = tag.NamespaceOfPrefix(prefix);
    // With an unbound prefix the whole text becomes a name without a namespace, which the callers
    // then refuse as no scalar of XML Schema.
    if (!ns)
        return XsiType{{std::string(), written}, written};
    return XsiType{
        {std::string(*ns), colon == std::string::npos ? written : written.substr(colon + 1)},
        written};
}

// Pushes the one frame that fits the type. Variants, fragments, records and lists have frames of
// their own; the cases that break out of the switch are read as plain text.
void ValueReader::Open(const xml::StartTag& tag, const TypeInfo& type,
                       const xml::InternedName* items, const Step& step, std::size_t slot) {
    switch (type.kind()) {
        case TypeInfo::Kind::Scalar: {
            const ScalarKind kind = static_cast<const ScalarType&>(type).scalar();
            if (kind == ScalarKind::AnyType) {
                Frame& frame = Push(Reads::Variant, step, slot);
                frame.type = &type;
                // Read now because the tag lasts only for the start event, while Finish needs the
                // type at the end.
                frame.xsiType = ReadXsiType(tag);
                return;
            }
            if (kind == ScalarKind::Xml) {
                Push(Reads::Fragment, step, slot).fragment =
                    std::make_unique<xml::FragmentWriter>(tag);
                return;
            }
            break;
        }
        case TypeInfo::Kind::Record: {
            const auto& record = static_cast<const RecordType&>(type);
            ReadLayout& layout = LayoutOf(record);
            Frame& frame = Push(Reads::Record, step, slot);
            frame.type = &type;
            frame.layout = &layout;
            frame.record = std::make_unique<TRemotable>(record);
            // Records of one type mostly hold the same members.
            frame.record->Reserve(layout.lastCount);
            // One place per member, at the same index as in the layout. Without unbounded members
            // it stays empty, and Finish has nothing to go through.
            if (layout.hasUnboundedMembers)
                frame.collected.resize(layout.members.size());
            return;
        }
        case TypeInfo::Kind::List: {
            const auto& list = static_cast<const ListType&>(type);
            // A byte list is a single base64 text, not a row of item elements.
            if (list.IsByteList())
                break;
            // The name given by the member or the caller wins; otherwise it is the registries'
            // name for this list's items.
            const xml::InternedName itemElement =
                items != nullptr
                    ? *items
                    : names_->Intern(*ItemElement(registries_, list, std::nullopt, false));
            Frame& frame = Push(Reads::List, step, slot);
            frame.type = &type;
            frame.list.emplace(list);
            frame.items = itemElement;
            return;
        }
        case TypeInfo::Kind::Alias:
        case TypeInfo::Kind::Enumeration:
            break;
    }
    // One buffer serves all text frames: such a frame refuses child elements, so two are never
    // open together.
    Push(Reads::Text, step, slot).type = &type;
    text_.clear();
}

void ValueReader::StartElement(const xml::StartTag& tag) {
    Frame& top = frames_.back();
    // The count is the depth inside ignored content. For an unknown element holding one child it
    // goes 1, 2, 1, 0, and the next end tag is the frame's own again.
    if (top.skipped > 0 || top.contentGiven || top.reads == Reads::NoValue) {
        ++top.skipped;
        return;
    }
    switch (top.reads) {
        case Reads::Text:
            throw EInvalidMessage(PathText() + " holds elements where a value is expected");
        case Reads::Record:
            StartMember(top, tag);
            return;
        case Reads::List: {
            // The items read so far give the index of the next one. Earlier items are already in
            // the list, as each is added at its end tag.
            const Step step{{}, top.list->Count()};
            // An element that is not the item is skipped, unless namespaces matter and its
            // namespace is neither the item's nor a registered one; then it is refused.
            if (IsItem(tag, top.items, step))
                StartValue(tag, top.list->Type().item(), nullptr, step, 0);
            else if (NamespacesAreSignificant() && tag.Name().ns != top.items.ns &&
                     !IsKnownNamespace(tag.Name()))
                throw EInvalidMessage(PathText() + " holds " + xml::Described(tag.Name()) + ", " +
                                      kForeignNamespace + "; it expects " +
                                      xml::Described(top.items));
            else
                ++top.skipped;
            return;
        }
        case Reads::Variant:
            // One child element makes the variant an array, whatever its xsi:type says.
            top.hasItems = true;
            StartVariantItem(tag, Step{{}, top.array.size()});
            return;
        case Reads::Fragment:
            // The writer takes the whole subtree, so no frames are pushed for the elements inside
            // a fragment.
            top.fragment->StartElement(tag);
            return;
        case Reads::NoValue:
            return;
    }
}

// Members mostly come in their order: the search for a child's member starts at the one after
// the last found and goes round once.
void ValueReader::StartMember(Frame& frame, const xml::StartTag& child) {
    const std::vector<ReadMember>& members = frame.layout->members;
    const std::size_t count = members.size();
    std::size_t at = count;
    for (std::size_t tried = 0; tried < count; ++tried) {
        // With four members and next at 3, the order is 3, 0, 1, 2. After the last member next is
        // 4, which wraps to 0. The sum stays below twice the count, so one subtraction is enough.
        std::size_t candidate = frame.next + tried;
        if (candidate >= count)
            candidate -= count;
        const ReadMember& member = members[candidate];
        // A member marked as a reference is matched by local name alone, in whatever namespace it
        // comes.
        if (member.byLocalName ? child.Name().local == member.read.local
                               : IsMemberElement(child, member.read)) {
            at = candidate;
            break;
        }
    }
    if (at == count) {
        // Throws for an element of a foreign namespace; if it returns, the element is passed over
        // with all it holds.
        RefuseForeignMember(frame, child);
        ++frame.skipped;  // not declared by the contract
        return;
    }
    const ReadMember& entry = members[at];
    const MemberInfo& member = *entry.layout->member;
    if (member.flags.Has(MemberFlag::Unbounded)) {
        // Stays on this member, since the next element is likely another item of the same list.
        frame.next = at;
        const auto& list = static_cast<const ListType&>(*member.type);
        // The list is made when its first item is delivered, so before that the index is 0.
        const std::size_t item = frame.collected[at] ? frame.collected[at]->Count() : 0;
        StartValue(child, list.item(), nullptr, Step{member.name, item}, at);
        return;
    }
    // Only unbounded members may repeat. The step is passed along because the member has no frame
    // yet to name it in the path.
    if (frame.record->IsSet(member))
        throw EInvalidMessage(PathText(Step{member.name}) + " appears twice");
    // Set before StartValue, which pushes a frame and may leave this reference invalid.
    frame.next = at + 1;
    StartValue(child, *member.type, entry.items ? &*entry.items : nullptr, Step{member.name}, at);
}

bool ValueReader::IsKnownNamespace(const xml::InternedName& element) const {
    return registries_.types.HasNamespace(xml::View(element.ns));
}

// Returns quietly when the element may be skipped: namespaces do not matter, a member accepts any
// namespace, or the element's namespace is one of the members' or a registered one. Otherwise it
// throws, so that a message in the wrong namespace is not read as a record with nothing set.
void ValueReader::RefuseForeignMember(const Frame& frame, const xml::StartTag& child) const {
    const ReadLayout& layout = *frame.layout;
    if (!NamespacesAreSignificant() || layout.anyNamespace ||
        std::find(layout.namespaces.begin(), layout.namespaces.end(), child.Name().ns) !=
            layout.namespaces.end() ||
        IsKnownNamespace(child.Name()))
        return;
    std::string error =
        PathText() + " holds " + xml::Described(child.Name()) + ", " + kForeignNamespace;
    // A member of the same local name shows that only the namespace differs, so the error adds the
    // name that was expected.
    for (const ReadMember& member : layout.members) {
        if (member.read.local == child.Name().local) {
            error += "; it expects " + xml::Described(member.read);
            break;
        }
    }
    throw EInvalidMessage(error);
}

// A text can come in several pieces, so it is appended and converted only at the end tag. Text
// directly inside a record, a list or a nil element is dropped.
void ValueReader::Characters(std::string_view text) {
    Frame& top = frames_.back();
    if (top.skipped > 0 || top.contentGiven)
        return;
    switch (top.reads) {
        case Reads::Text:
            text_.append(text);
            return;
        case Reads::Variant:
            // Kept apart from text_, which is cleared and filled by the variant's own items.
            top.ownText.append(text);
            return;
        case Reads::Fragment:
            top.fragment->Characters(text);
            return;
        default:
            return;
    }
}

// Comments matter only to a fragment, which repeats its content. Elsewhere they vanish without
// splitting a value: 12, a comment and 3 read as "123".
void ValueReader::Comment(std::string_view text) {
    Frame& top = frames_.back();
    if (top.reads == Reads::Fragment && top.skipped == 0 && !top.contentGiven)
        top.fragment->Comment(text);
}

void ValueReader::ProcessingInstruction(std::string_view target, std::string_view data) {
    Frame& top = frames_.back();
    if (top.reads == Reads::Fragment && top.skipped == 0 && !top.contentGiven)
        top.fragment->ProcessingInstruction(target, data);
}

void ValueReader::EndElement() {
    Frame& top = frames_.back();
    if (top.skipped > 0) {
        --top.skipped;
        return;
    }
    // The writer answers false while an element inside the fragment closes, and true for the
    // fragment's own end.
    if (top.reads == Reads::Fragment && !top.fragment->EndElement())
        return;
    // The value is made while its frame is still on the stack, so that a conversion error names
    // this element. Slot and step are copied before the pop destroys the frame, and Deliver comes
    // last because it needs the parent on top.
    Value value = Finish(top);
    const std::size_t slot = top.slot;
    const Step step = top.step;
    if (top.isValue)
        --openValues_;
    frames_.pop_back();
    Deliver(std::move(value), slot, step);
}

// Moves the result out of the frame, which must be popped afterwards and not finished again.
Value ValueReader::Finish(Frame& frame) {
    switch (frame.reads) {
        case Reads::NoValue:
            return {};
        case Reads::Text:
            return Converted(*frame.type, text_);
        case Reads::Record:
            // Lists of unbounded members are set only now, as their items may be spread among
            // other members. A member without items stays unset.
            for (std::size_t at = 0; at < frame.collected.size(); ++at) {
                if (frame.collected[at]) {
                    frame.record->Set(*frame.layout->members[at].layout->member,
                                      std::move(*frame.collected[at]));
                    ++frame.set;
                }
            }
            // A whole list counts as one member: two single members and a list of three items give
            // 3, the space reserved for the next record of this type.
            frame.layout->lastCount = frame.set;
            return std::move(frame.record);
        case Reads::List:
            return std::move(*frame.list);
        case Reads::Variant: {
            // A value carries its type as xsi:type="xsd:int"; a value without one is a text.
            // An array holds one element per value, or is marked as a SOAP-encoded array when
            // it holds none.
            if (frame.hasItems || (frame.xsiType && frame.xsiType->name == kSoapArray))
                return Variant(std::move(frame.array));
            // Without child elements the variant is one scalar, made from its own text; without an
            // xsi:type that is a string.
            const ScalarType* scalar = &Scalar(ScalarKind::String);
            if (frame.xsiType) {
                scalar = FindScalar("xs:" + frame.xsiType->name.name);
                if (frame.xsiType->name.ns != xml::kSchemaNamespace || scalar == nullptr)
                    throw EInvalidMessage(PathText() + ": xsi:type " + frame.xsiType->written +
                                          " is no scalar of XML Schema");
                // Converted has no text form for this kind and would give no value instead of an
                // error.
                if (scalar->scalar() == ScalarKind::AnyType)
                    throw EInvalidMessage(PathText() + ": a variant holds scalars only");
            }
            return Variant(
                AsVariantScalar(Converted(*scalar, frame.ownText), [this] { return PathText(); }));
        }
        case Reads::Fragment:
            return XmlFragment(frame.fragment->Text());
    }
    return {};
}

// A conversion of a value's text, its error made to name the element.
Value ValueReader::Converted(const TypeInfo& type, std::string_view text) const {
    // Errors of the parsers and of EnumValue know only the text, so they are rethrown as
    // EInvalidMessage with the path in front.
    try {
        switch (type.kind()) {
            case TypeInfo::Kind::Scalar:
                switch (static_cast<const ScalarType&>(type).scalar()) {
                    case ScalarKind::Short:
                        return lexical::ParseShort(text);
                    case ScalarKind::Int:
                        return lexical::ParseInt(text);
                    case ScalarKind::Long:
                        return lexical::ParseLong(text);
                    case ScalarKind::UnsignedByte:
                        return lexical::ParseUnsignedByte(text);
                    case ScalarKind::Boolean:
                        return lexical::ParseBoolean(text);
                    case ScalarKind::Double:
                        return lexical::ParseDouble(text);
                    case ScalarKind::String:
                        // A string keeps its white space as it came, while an enumeration's text
                        // is collapsed before its name is looked up.
                        return std::string(text);
                    case ScalarKind::DateTime:
                        return TXSDateTime::Parse(text);
                    case ScalarKind::Decimal:
                        return TXSDecimal(text);
                    case ScalarKind::AnyType:
                    case ScalarKind::Xml:
                        break;  // read by frames of their own
                }
                break;
            case TypeInfo::Kind::Alias:
                return std::string(text);
            case TypeInfo::Kind::Enumeration:
                return EnumValue(static_cast<const EnumType&>(type), lexical::Collapse(text));
            // Only byte lists get here, as Open gives the other lists a frame of their own.
            case TypeInfo::Kind::List:
                return ByteList::FromBase64(text);
            case TypeInfo::Kind::Record:
                break;
        }
    } catch (const rtl::Exception& e) {
        throw EInvalidMessage(PathText() + ": " + e.what());
    }
    return {};
}

// Hands a finished value to the frame now on top. The slot is the member's index in a record's
// layout; lists and variants append and do not use it.
void ValueReader::Deliver(Value value, std::size_t slot, const Step& step) {
    if (frames_.empty()) {
        value_ = std::move(value);
        return;
    }
    Frame& parent = frames_.back();
    switch (parent.reads) {
        case Reads::Record: {
            const MemberInfo& member = *parent.layout->members[slot].layout->member;
            if (member.flags.Has(MemberFlag::Unbounded)) {
                std::optional<List>& items = parent.collected[slot];
                if (!items)
                    items.emplace(static_cast<const ListType&>(*member.type));
                // An item without a value is added as well, so the count that numbers the next
                // item stays right.
                items->Add(std::move(value));
                return;
            }
            parent.record->Set(member, std::move(value));
            ++parent.set;
            return;
        }
        case Reads::List:
            parent.list->Add(std::move(value));
            return;
        case Reads::Variant:
            // The item's frame is already popped, so its step is passed on for the path to name
            // the item.
            parent.array.push_back(
                AsVariantScalar(std::move(value), [&] { return PathText(step); }));
            return;
        // Text, nil and fragment frames never have a child frame, so no value arrives for them.
        default:
            return;
    }
}

}  // namespace soap::wire
