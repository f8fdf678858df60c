// What writing and reading the shipper platform's contracts costs through the bindings, over an
// anchor of libxml2 writing and parsing the same document directly. The document is the answer
// envelope RetornoOfArrayOfCargaIntegracaoVQbIXuKl holding 10,000 CargaIntegracao records, each
// with all its 269 members set: its scalars and enumeration values, each of its 61 record members
// a record of its own with its first scalar member set, and each of its 11 lists two such items.
//   - project: WriteElement of the envelope record; ReadElement of the text into new records,
//     released at the end of the pass.
//   - anchor: the same elements, namespaces, nil marks and texts, taken once from the project's
//     text into a plain tree (untimed), built as an xmlDoc and serialised; the text parsed by
//     xmlReadMemory and every element's text copied out, the document freed at the end.
// Goals: the writing no slower than its anchor, the reading under 1.5 times its anchor.
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "paired.h"
#include "services/fiscal/shipper_fiscal.h"
#include "services/loads/shipper_loads.h"
#include "services/soap/message_reader.h"
#include "services/soap/message_writer.h"
#include "services/soap/registries.h"
#include "services/soap/remotable.h"
#include "services/soap/service_bindings.h"

namespace {

// The loads in the document.
constexpr int records = 10'000;
constexpr const char* kEnvelope = "RetornoOfArrayOfCargaIntegracaoVQbIXuKl";
constexpr const char* kSchemaInstance = "http://www.w3.org/2001/XMLSchema-instance";
// The reader's options: no entity substitution, DTD loading or huge texts; short texts kept in
// their nodes.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOCDATA | XML_PARSE_NOERROR |
                              XML_PARSE_NOWARNING | XML_PARSE_COMPACT;

struct Shipper {
    std::vector<soap::CatalogueText> texts = [] {
        std::vector<soap::CatalogueText> all;
        for (const auto& span :
             {soap::catalogues::ShipperLoads(), soap::catalogues::ShipperFiscal()})
            all.insert(all.end(), span.begin(), span.end());
        return all;
    }();
    soap::ServiceBindings bindings{
        texts, std::array<std::string_view, 4>{"shipper_loads", "shipper_nfe", "shipper_cte",
                                               "shipper_mdfe"}};
    soap::Registries registries;

    Shipper() { bindings.Initialise(registries, soap::NamespaceSettings()); }

    const soap::RecordType& Record(std::string_view label) const {
        return static_cast<const soap::RecordType&>(
            bindings.Catalogues().Find("shipper_envelopes").Type(label));
    }
};

const Shipper& TheShipper() {
    static const Shipper shipper;
    return shipper;
}

soap::Value Scalar(soap::ScalarKind kind, int seed) {
    switch (kind) {
        case soap::ScalarKind::Int:
            return std::int32_t{seed * 37};
        case soap::ScalarKind::Long:
            return std::int64_t{seed} * 5'000'000'000;
        case soap::ScalarKind::Boolean:
            return seed % 2 == 0;
        case soap::ScalarKind::Double:
            return 0.25 * seed;
        case soap::ScalarKind::String:
            return "Texto " + std::to_string(seed);
        case soap::ScalarKind::DateTime:
            return soap::TXSDateTime(2024, 3, 1 + seed % 28, seed % 24, seed % 60, 0, "123",
                                     soap::TXSDateTime::Zone::Offset, -180);
        case soap::ScalarKind::Decimal:
            return soap::TXSDecimal(std::to_string(seed) + ".45");
        case soap::ScalarKind::AnyType:
            return soap::Variant(soap::Variant::Scalar(std::int32_t{seed}));
        default:
            return {};
    }
}

void Fill(soap::TRemotable& record, int depth, int seed);

soap::Value Sample(const soap::TypeInfo& type, int depth, int seed) {
    switch (type.kind()) {
        case soap::TypeInfo::Kind::Scalar:
            return Scalar(static_cast<const soap::ScalarType&>(type).scalar(), seed);
        case soap::TypeInfo::Kind::Enumeration: {
            const auto& enumeration = static_cast<const soap::EnumType&>(type);
            return soap::EnumValue(enumeration, seed % enumeration.values().size());
        }
        case soap::TypeInfo::Kind::Record: {
            if (depth > 0)
                return {};
            auto record =
                std::make_unique<soap::TRemotable>(static_cast<const soap::RecordType&>(type));
            Fill(*record, depth + 1, seed);
            return record;
        }
        case soap::TypeInfo::Kind::List: {
            const auto& list = static_cast<const soap::ListType&>(type);
            if (depth > 0 || list.IsByteList())
                return {};
            soap::List items(list);
            for (int i = 0; i < 2; ++i) {
                soap::Value item = Sample(list.item(), depth, seed + i);
                if (soap::HoldsNoValue(item))
                    continue;
                if (const auto* record = std::get_if<soap::RecordPtr>(&item))
                    Fill(**record, depth + 1, seed + i);
                items.Add(std::move(item));
            }
            return items;
        }
        default:
            return {};
    }
}

// Every member of a load; a nested record gets its first scalar or enumeration member only.
void Fill(soap::TRemotable& record, int depth, int seed) {
    for (const soap::MemberInfo& member : record.Type().members()) {
        soap::Value value = Sample(*member.type, depth, seed + static_cast<int>(member.index));
        if (soap::HoldsNoValue(value))
            continue;
        record.Set(member, std::move(value));
        if (depth > 0)
            return;
    }
}

std::unique_ptr<soap::TRemotable> MakeEnvelope() {
    const Shipper& shipper = TheShipper();
    const soap::RecordType& type = shipper.Record(kEnvelope);
    auto envelope = std::make_unique<soap::TRemotable>(type);
    soap::List loads(static_cast<const soap::ListType&>(*type.FindMember("Objeto")->type));
    const auto& load = static_cast<const soap::RecordType&>(loads.Type().item());
    for (int i = 0; i < records; ++i) {
        auto record = std::make_unique<soap::TRemotable>(load);
        Fill(*record, 0, i);
        loads.Add(soap::RecordPtr(std::move(record)));
    }
    envelope->Set("Objeto", std::move(loads));
    envelope->Set("Status", true);
    envelope->Set("Mensagem", std::string("Cargas encontradas"));
    return envelope;
}

const soap::QName& EnvelopeElement() {
    static const soap::QName name =
        *TheShipper().registries.types.XmlNameOf(TheShipper().Record(kEnvelope));
    return name;
}

struct Document {
    std::unique_ptr<soap::TRemotable> envelope = MakeEnvelope();
    std::string text = soap::WriteElement(TheShipper().registries, *envelope, EnvelopeElement());
};

const Document& TheDocument() {
    static const Document document;
    return document;
}

// The anchor's plain form of the document, what libxml2 is given to write: the elements in
// document order, each with its parent, its namespace and name (interned), its nil mark and its
// text (a range of one string of all texts).
struct PlainElement {
    std::uint32_t parent;  // the root's is its own place, 0
    std::uint16_t ns;
    std::uint16_t name;
    bool nil;
    std::uint32_t textBegin;
    std::uint32_t textEnd;
};

struct PlainDocument {
    std::vector<std::string> names;  // namespaces and local names
    std::string texts;
    std::vector<PlainElement> elements;

    std::uint16_t Intern(const char* text) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == text)
                return static_cast<std::uint16_t>(i);
        }
        names.emplace_back(text);
        return static_cast<std::uint16_t>(names.size() - 1);
    }

    void Add(const xmlNode* element, std::uint32_t parent) {
        const auto place = static_cast<std::uint32_t>(elements.size());
        const auto begin = static_cast<std::uint32_t>(texts.size());
        for (const xmlNode* child = element->children; child != nullptr; child = child->next) {
            if (child->type == XML_TEXT_NODE)
                texts += reinterpret_cast<const char*>(child->content);
        }
        elements.push_back(
            {parent, Intern(element->ns ? reinterpret_cast<const char*>(element->ns->href) : ""),
             Intern(reinterpret_cast<const char*>(element->name)),
             xmlHasNsProp(element, reinterpret_cast<const xmlChar*>("nil"),
                          reinterpret_cast<const xmlChar*>(kSchemaInstance)) != nullptr,
             begin, static_cast<std::uint32_t>(texts.size())});
        for (const xmlNode* child = element->children; child != nullptr; child = child->next) {
            if (child->type == XML_ELEMENT_NODE)
                Add(child, place);
        }
    }
};

const PlainDocument& ThePlainDocument() {
    static const PlainDocument plain = [] {
        const std::string& text = TheDocument().text;
        xmlDoc* document = xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr,
                                         nullptr, kParseOptions);
        PlainDocument made;
        made.Add(xmlDocGetRootElement(document), 0);
        xmlFreeDoc(document);
        return made;
    }();
    return plain;
}

const xmlChar* Chars(const std::string& text) {
    return reinterpret_cast<const xmlChar*>(text.c_str());
}

// The elements as the bindings write them: a default namespace declared where it changes.
std::size_t AnchorWrite() {
    const PlainDocument& plain = ThePlainDocument();
    xmlDoc* document = xmlNewDoc(Chars("1.0"));
    std::vector<xmlNode*> made(plain.elements.size());
    xmlNs* nil = nullptr;
    for (std::size_t i = 0; i < plain.elements.size(); ++i) {
        const PlainElement& element = plain.elements[i];
        const std::string& ns = plain.names[element.ns];
        xmlNode* node = xmlNewDocNode(document, nullptr, Chars(plain.names[element.name]), nullptr);
        made[i] = node;
        xmlNs* inScope = nullptr;
        if (i == 0) {
            xmlDocSetRootElement(document, node);
            nil = xmlNewNs(node, Chars(kSchemaInstance), Chars("xsi"));
            xmlNewNs(node, Chars("http://www.w3.org/2001/XMLSchema"), Chars("xsd"));
        } else {
            xmlAddChild(made[element.parent], node);
            inScope = xmlSearchNs(document, made[element.parent], nullptr);
        }
        if (inScope == nullptr || ns != reinterpret_cast<const char*>(inScope->href))
            inScope = xmlNewNs(node, Chars(ns), nullptr);
        xmlSetNs(node, inScope);
        if (element.nil)
            xmlNewNsProp(node, nil, Chars("nil"), Chars("true"));
        if (element.textEnd > element.textBegin)
            xmlNodeAddContentLen(
                node, reinterpret_cast<const xmlChar*>(plain.texts.data()) + element.textBegin,
                static_cast<int>(element.textEnd - element.textBegin));
    }
    xmlChar* text = nullptr;
    int size = 0;
    xmlDocDumpMemoryEnc(document, &text, &size, "UTF-8");
    xmlFree(text);
    xmlFreeDoc(document);
    return static_cast<std::size_t>(size);
}

std::size_t CopyTexts(const xmlNode* element) {
    std::size_t characters = 0;
    for (const xmlNode* child = element->children; child != nullptr; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) {
            characters += CopyTexts(child);
        } else if (child->type == XML_TEXT_NODE) {
            std::string text(reinterpret_cast<const char*>(child->content));
            bench::Keep(text);
            characters += text.size();
        }
    }
    return characters;
}

std::size_t AnchorRead() {
    const std::string& text = TheDocument().text;
    xmlDoc* document =
        xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, kParseOptions);
    const std::size_t characters = CopyTexts(xmlDocGetRootElement(document));
    xmlFreeDoc(document);
    return characters;
}

std::size_t ProjectWrite() {
    return soap::WriteElement(TheShipper().registries, *TheDocument().envelope, EnvelopeElement())
        .size();
}

std::size_t ProjectRead() {
    soap::ReadLimits limits;
    limits.maxBytes = std::size_t{1} << 30;
    const soap::RecordPtr read = soap::ReadElement(
        TheShipper().registries, TheShipper().Record(kEnvelope), TheDocument().text, limits);
    return std::get<soap::List>(read->Get("Objeto")).Count();
}

using Pass = std::size_t (*)();

// The document and the anchor's form of it are made before the first pass.
bench::Side PassOf(Pass pass) {
    return {[pass] {
        ThePlainDocument();
        return bench::Work{[pass] { bench::Keep(pass()); }};
    }};
}

}  // namespace

int main(int argc, char** argv) {
    return bench::Run(argc, argv,
                      {{"the shipper's answer of 10,000 loads written", PassOf(AnchorWrite),
                        PassOf(ProjectWrite), records, 1.0},
                       {"the shipper's answer of 10,000 loads read", PassOf(AnchorRead),
                        PassOf(ProjectRead), records, 1.5}});
}
