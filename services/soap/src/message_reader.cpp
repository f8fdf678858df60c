#include "services/soap/message_reader.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "encoded_value_reader.h"
#include "port_lookup.h"
#include "untrusted_xml.h"
#include "wire_names.h"
#include "xml_tree.h"

namespace soap {
namespace {

bool IsEnvelope(const xml::StartTag& tag, std::string_view name) {
    return xml::View(tag.Name().local) == name &&
           xml::View(tag.Name().ns) == xml::kEnvelopeNamespace;
}

// The parts of a Fault, each the text of its first child of that name, qualified or not (peers
// write both).
class FaultParts {
  public:
    void StartPart(const xml::StartTag& tag) {
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            if (xml::View(tag.Name().local) == kNames[i] && !parts_[i]) {
                parts_[i].emplace();
                collecting_ = &*parts_[i];
            }
        }
    }
    void Characters(std::string_view text) {
        if (collecting_ != nullptr)
            collecting_->append(text);
    }
    void EndPart() { collecting_ = nullptr; }
    ESoapFault Fault() const {
        auto part = [this](std::size_t i) { return parts_[i].value_or(std::string()); };
        return ESoapFault(part(0), part(1), part(2), part(3));
    }

  private:
    static constexpr std::array<std::string_view, 4> kNames = {"faultcode", "faultstring",
                                                               "faultactor", "detail"};
    std::array<std::optional<std::string>, 4> parts_;
    std::string* collecting_ = nullptr;
};

// Where a value of the answer goes, and the element it is read from.
struct Slot {
    const TypeInfo* type;
    std::string name;            // the element's, and the value's in errors
    xml::InternedName element;   // the document answer's, while the parse lasts
    std::string described;       // that element, for the error of an answer without it
    std::optional<QName> items;  // a document answer's list items
    std::optional<Value> value;  // once read
};

// The answer as its events come: the envelope, its body, the body's first element (the wrapper
// or a Fault), the wrapper's accessors, whose values the value reader reads. Every element else
// is skipped.
class AnswerReader final : public xml::XmlEvents {
  public:
    using MakeValues = std::function<std::unique_ptr<wire::ValueReader>(const xml::StartTag&)>;

    AnswerReader(const Registries& registries, const wire::PortOperation& found, std::string what,
                 MakeValues makeValues)
        : registries_(registries),
          found_(found),
          document_(found.port.document),
          what_(std::move(what)),
          makeValues_(std::move(makeValues)) {}

    void Begin(const xml::NameTable& names) override { names_ = &names; }

    void StartElement(const xml::StartTag& tag) override {
        if (values_ && values_->Reading()) {
            values_->StartElement(tag);
            return;
        }
        ++depth_;
        if (depth_ == 1 && !IsEnvelope(tag, "Envelope"))
            throw EInvalidMessage(what_ + " is no SOAP 1.1 envelope");
        if (depth_ == 2 && !sawBody_ && IsEnvelope(tag, "Body")) {
            sawBody_ = inBody_ = true;
        } else if (depth_ == 3 && inBody_ && !sawWrapper_) {
            sawWrapper_ = true;
            if (IsEnvelope(tag, "Fault")) {
                fault_.emplace();
                inFault_ = true;
            } else {
                inWrapper_ = true;
                StartWrapper(tag);
            }
        } else if (depth_ == 4 && inFault_) {
            fault_->StartPart(tag);
        } else if (depth_ == 4 && inWrapper_) {
            StartAccessor(tag);
        }
    }

    void Characters(std::string_view text) override {
        if (values_ && values_->Reading())
            values_->Characters(text);
        else if (inFault_)
            fault_->Characters(text);
    }

    void EndElement() override {
        if (values_ && values_->Reading()) {
            values_->EndElement();
            if (values_->Reading())
                return;
            reading_->value = values_->TakeValue();  // the accessor's end
        }
        if (depth_ == 4 && inFault_)
            fault_->EndPart();
        if (depth_ == 3)
            inWrapper_ = inFault_ = false;
        if (depth_ == 2)
            inBody_ = false;
        --depth_;
    }

    void Comment(std::string_view text) override {
        if (values_ && values_->Reading())
            values_->Comment(text);
    }

    void ProcessingInstruction(std::string_view target, std::string_view data) override {
        if (values_ && values_->Reading())
            values_->ProcessingInstruction(target, data);
    }

    SoapResponse Response() {
        if (!sawBody_)
            throw EInvalidMessage(what_ + " has no SOAP body");
        if (!sawWrapper_)
            throw EInvalidMessage(what_ + " has an empty SOAP body");
        if (fault_)
            throw fault_->Fault();
        SoapResponse response;
        std::size_t next = 0;
        if (found_.operation->result != nullptr) {
            // Required whatever the operation's flags say: a peer writes its result, nil when
            // it has none, so an answer without it is broken, not empty.
            Slot& result = slots_[next++];
            if (!result.value)
                throw EInvalidMessage(what_ + (document_ ? " has no element " + result.described
                                                         : std::string(" has no result accessor")));
            response.result = std::move(*result.value);
        }
        for (; next < slots_.size(); ++next)
            response.outParameters.emplace_back(slots_[next].name,
                                                std::move(slots_[next].value).value_or(Value()));
        return response;
    }

  private:
    // The result first, when the operation has one, then the out and in-out parameters; a
    // document answer names each by its information (namespace, items).
    void StartWrapper(const xml::StartTag& wrapper) {
        values_ = makeValues_(wrapper);
        values_->Begin(*names_);
        const Operation& operation = *found_.operation;
        if (operation.result != nullptr) {
            // A document answer names its result; an rpc one gives it as the first accessor.
            std::string returnName = operation.name + "Result";
            if (found_.method != nullptr) {
                if (const auto registered = found_.method->returnInfo.Find(kReturnName))
                    returnName = *registered;
            }
            AddSlot(*operation.result, returnName);
        }
        for (const Parameter& parameter : operation.parameters) {
            if (parameter.IsReturned())
                AddSlot(*parameter.type, parameter.name);
        }
    }

    void AddSlot(const TypeInfo& type, const std::string& name) {
        const auto* info = found_.method == nullptr ? nullptr : found_.method->FindParam(name);
        const bool unqualified = info != nullptr && info->flags.Has(MemberFlag::Unqualified);
        Slot slot{&type, name, {}, {}, std::nullopt, std::nullopt};
        if (document_) {
            const QName element{unqualified ? "" : found_.port.ns, name};
            slot.element = names_->Intern(element);
            slot.described = xml::Described(element.name, element.ns);
            slot.items = wire::ItemElement(
                registries_, type, info == nullptr ? std::nullopt : info->info.Find(kArrayItemName),
                unqualified);
        }
        slots_.push_back(std::move(slot));
    }

    // Each value is read from the first element that gives it: by name in a document answer;
    // in an rpc one the result is the first accessor, the others are found by their local names.
    void StartAccessor(const xml::StartTag& tag) {
        const bool first = !sawAccessor_;
        sawAccessor_ = true;
        const bool hasResult = found_.operation->result != nullptr;
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            Slot& slot = slots_[i];
            if (slot.value)
                continue;
            const bool isResult = hasResult && i == 0;
            const bool matches = document_  ? tag.Name() == slot.element
                                 : isResult ? first
                                            : xml::View(tag.Name().local) == slot.name;
            if (!matches)
                continue;
            reading_ = &slot;
            slot.value.emplace();
            values_->BeginValue(
                tag, *slot.type, slot.items,
                document_ || !isResult ? slot.name : std::string(xml::View(tag.Name().local)));
            return;
        }
        if (document_)
            RefuseForeignAccessor(tag);
    }

    // A document answer's element of a value's name in another namespace, or in a namespace
    // of no value and no contract, is refused: the peer has moved its names.
    void RefuseForeignAccessor(const xml::StartTag& tag) const {
        bool known = false;
        for (const Slot& slot : slots_) {
            if (!slot.value && slot.element.local == tag.Name().local)
                throw EInvalidMessage(what_ + " has no element " + slot.described + "; it holds " +
                                      xml::Described(tag.Name()));
            known = known || slot.element.ns == tag.Name().ns;
        }
        if (!known && !registries_.types.HasNamespace(xml::View(tag.Name().ns)))
            throw EInvalidMessage(what_ + " holds " + xml::Described(tag.Name()) + ", " +
                                  wire::kForeignNamespace);
    }

    const Registries& registries_;
    const wire::PortOperation& found_;
    const bool document_;
    const std::string what_;
    MakeValues makeValues_;
    const xml::NameTable* names_ = nullptr;
    int depth_ = 0;
    bool sawBody_ = false;
    bool inBody_ = false;
    bool sawWrapper_ = false;
    bool inWrapper_ = false;
    bool inFault_ = false;
    bool sawAccessor_ = false;
    std::optional<FaultParts> fault_;
    std::unique_ptr<wire::ValueReader> values_;
    std::vector<Slot> slots_;
    Slot* reading_ = nullptr;
};

// A document of one element, read into a record of a type.
class ElementReader final : public xml::XmlEvents {
  public:
    ElementReader(const Registries& registries, const RecordType& type)
        : values_(registries), type_(type) {}

    void Begin(const xml::NameTable& names) override { values_.Begin(names); }
    void StartElement(const xml::StartTag& tag) override {
        if (values_.Reading())
            values_.StartElement(tag);
        else
            values_.BeginRecord(tag, type_, type_.label());
    }
    void Characters(std::string_view text) override {
        if (values_.Reading())
            values_.Characters(text);
    }
    void EndElement() override { values_.EndElement(); }
    void Comment(std::string_view text) override {
        if (values_.Reading())
            values_.Comment(text);
    }
    void ProcessingInstruction(std::string_view target, std::string_view data) override {
        if (values_.Reading())
            values_.ProcessingInstruction(target, data);
    }

    RecordPtr Record() { return std::get<RecordPtr>(values_.TakeValue()); }

  private:
    wire::ValueReader values_;
    const RecordType& type_;
};

}  // namespace

SoapResponse ReadResponse(const Registries& registries, const PortType& port,
                          std::string_view operationName, std::string_view message,
                          const ReadLimits& limits) {
    const wire::PortOperation found = wire::FindOperation(registries, port, operationName);
    const std::string what = "the answer of " + found.operation->name;
    if (found.port.document) {
        AnswerReader answer(registries, found, what, [&registries](const xml::StartTag&) {
            return std::make_unique<wire::ValueReader>(registries);
        });
        xml::ReadUntrusted(message, limits, what, answer);
        return answer.Response();
    }
    const xml::Document parsed = xml::ParseUntrusted(message, limits, what);
    AnswerReader answer(registries, found, what, [&](const xml::StartTag& wrapper) {
        return std::make_unique<wire::EncodedValueReader>(registries, xml::NodeOf(wrapper)->parent,
                                                          limits);
    });
    xml::GiveDocument(parsed.get(), answer);
    return answer.Response();
}

RecordPtr ReadElement(const Registries& registries, const RecordType& type, std::string_view xml,
                      const ReadLimits& limits) {
    ElementReader element(registries, type);
    xml::ReadUntrusted(xml, limits, "the element", element);
    return element.Record();
}

}  // namespace soap
