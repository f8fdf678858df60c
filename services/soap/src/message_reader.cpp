#include "soap/message_reader.h"

#include <memory>

#include "encoded_value_reader.h"
#include "port_lookup.h"
#include "wire_names.h"
#include "xml_tree.h"

namespace soap {
namespace {

xmlNode* FirstChildElement(xmlNode* parent) {
    for (xmlNode* child = parent->children; child != nullptr; child = child->next) {
        if (child->type == XML_ELEMENT_NODE)
            return child;
    }
    return nullptr;
}

// The child of that name, in that namespace, or in any when ns is null (the accessors of an
// rpc/encoded answer are unqualified; some peers qualify them anyway).
xmlNode* ChildNamed(xmlNode* parent, const std::string* ns, std::string_view name) {
    for (xmlNode* child = parent->children; child != nullptr; child = child->next) {
        if (child->type == XML_ELEMENT_NODE && xml::LocalName(child) == name &&
            (ns == nullptr || xml::NamespaceOf(child) == *ns))
            return child;
    }
    return nullptr;
}

bool IsEnvelope(const xmlNode* node, std::string_view name) {
    return xml::LocalName(node) == name && xml::NamespaceOf(node) == xml::kEnvelopeNamespace;
}

// The text of a Fault's child of that name, qualified or not (peers write both), or "".
std::string FaultPart(xmlNode* fault, std::string_view name) {
    for (xmlNode* child = fault->children; child != nullptr; child = child->next) {
        if (child->type != XML_ELEMENT_NODE || xml::LocalName(child) != name)
            continue;
        xmlChar* content = xmlNodeGetContent(child);
        std::string text = content ? reinterpret_cast<const char*>(content) : "";
        xmlFree(content);
        return text;
    }
    return {};
}

// The body of the answer.
xmlNode* AnswerBody(xmlDoc* document, const std::string& what) {
    xmlNode* envelope = xmlDocGetRootElement(document);
    if (envelope == nullptr || !IsEnvelope(envelope, "Envelope"))
        throw EInvalidMessage(what + " is no SOAP 1.1 envelope");
    xmlNode* body = nullptr;
    for (xmlNode* child = envelope->children; child != nullptr && body == nullptr;
         child = child->next) {
        if (child->type == XML_ELEMENT_NODE && IsEnvelope(child, "Body"))
            body = child;
    }
    if (body == nullptr)
        throw EInvalidMessage(what + " has no SOAP body");
    return body;
}

// The wrapper of the answer: the first element of the body, or the Fault raised.
xmlNode* AnswerWrapper(xmlNode* body, const std::string& what) {
    xmlNode* wrapper = FirstChildElement(body);
    if (wrapper == nullptr)
        throw EInvalidMessage(what + " has an empty SOAP body");
    if (IsEnvelope(wrapper, "Fault"))
        throw ESoapFault(FaultPart(wrapper, "faultcode"), FaultPart(wrapper, "faultstring"),
                         FaultPart(wrapper, "faultactor"), FaultPart(wrapper, "detail"));
    return wrapper;
}

}  // namespace

SoapResponse ReadResponse(const Registries& registries, const PortType& port,
                          std::string_view operationName, std::string_view message,
                          const ReadLimits& limits) {
    const wire::PortOperation found = wire::FindOperation(registries, port, operationName);
    const bool document = found.port.document;
    const Operation* operation = found.operation;
    const auto* method = found.method;
    const std::string what = "the answer of " + operation->name;
    const xml::Document parsed = xml::ParseUntrusted(message, limits, what);
    xmlNode* body = AnswerBody(parsed.get(), what);
    xmlNode* wrapper = AnswerWrapper(body, what);

    std::unique_ptr<wire::ValueReader> reader;
    if (document)
        reader = std::make_unique<wire::ValueReader>(registries);
    else
        reader = std::make_unique<wire::EncodedValueReader>(registries, body, limits);
    // A parameter's or the result's element, found by its name: in a document answer its
    // information decides its namespace and its items' names.
    auto read = [&](xmlNode* element, const std::string& name, const TypeInfo& type) -> Value {
        const auto* info = method == nullptr ? nullptr : method->FindParam(name);
        const bool unqualified = info != nullptr && info->flags.Has(MemberFlag::Unqualified);
        const auto items =
            document
                ? wire::ItemElement(
                      registries, type,
                      info == nullptr ? std::nullopt : info->info.Find(kArrayItemName), unqualified)
                : std::nullopt;
        return reader->ReadValue(element, type, items, wire::ReadPath(name));
    };
    auto named = [&](const std::string& name) {
        const auto* info = method == nullptr ? nullptr : method->FindParam(name);
        const std::string ns =
            info != nullptr && info->flags.Has(MemberFlag::Unqualified) ? "" : found.port.ns;
        return ChildNamed(wrapper, document ? &ns : nullptr, name);
    };

    SoapResponse response;
    if (operation->result != nullptr) {
        // A document answer names its result; an rpc one gives it as the first accessor.
        std::string returnName = operation->name + "Result";
        if (method != nullptr) {
            if (const auto registered = method->returnInfo.Find(kReturnName))
                returnName = *registered;
        }
        xmlNode* element = document ? named(returnName) : FirstChildElement(wrapper);
        if (element != nullptr)
            response.result =
                read(element, document ? returnName : std::string(xml::LocalName(element)),
                     *operation->result);
        else if (method == nullptr || !method->flags.Has(MemberFlag::Optional))
            throw EInvalidMessage(what + (document ? " has no element " + returnName
                                                   : std::string(" has no result accessor")));
    }
    for (const Parameter& parameter : operation->parameters) {
        if (!parameter.IsReturned())
            continue;
        xmlNode* element = named(parameter.name);
        response.outParameters.emplace_back(
            parameter.name,
            element == nullptr ? Value() : read(element, parameter.name, *parameter.type));
    }
    return response;
}

RecordPtr ReadElement(const Registries& registries, const RecordType& type, std::string_view xml,
                      const ReadLimits& limits) {
    const xml::Document document = xml::ParseUntrusted(xml, limits, "the element");
    return wire::ValueReader(registries)
        .ReadRecord(xmlDocGetRootElement(document.get()), type, wire::ReadPath(type.label()));
}

}  // namespace soap
