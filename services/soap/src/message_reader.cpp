#include "soap/message_reader.h"

#include "port_lookup.h"
#include "value_reader.h"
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

xmlNode* ChildNamed(xmlNode* parent, std::string_view ns, std::string_view name) {
    for (xmlNode* child = parent->children; child != nullptr; child = child->next) {
        if (child->type == XML_ELEMENT_NODE && xml::LocalName(child) == name &&
            xml::NamespaceOf(child) == ns)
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

// The wrapper of the answer: the first element of the body, or the Fault raised.
xmlNode* AnswerWrapper(xmlDoc* document, const std::string& what) {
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
    const wire::DocumentOperation found =
        wire::FindDocumentOperation(registries, port, operationName);
    const auto& entry = found.port;
    const Operation* operation = found.operation;
    const auto* method = found.method;
    const std::string what = "the answer of " + operation->name;
    const xml::Document document = xml::ParseUntrusted(message, limits, what);
    xmlNode* wrapper = AnswerWrapper(document.get(), what);

    const wire::ValueReader reader(registries);
    // A parameter's or the result's element: its information decides its namespace.
    auto read = [&](const std::string& name, const TypeInfo& type, bool optional) -> Value {
        const auto* info = method == nullptr ? nullptr : method->FindParam(name);
        const bool unqualified = info != nullptr && info->flags.Has(MemberFlag::Unqualified);
        xmlNode* element = ChildNamed(wrapper, unqualified ? std::string() : entry.ns, name);
        if (element == nullptr) {
            if (optional)
                return {};
            throw EInvalidMessage(what + " has no element " + name);
        }
        if (wire::IsNil(element))
            return {};
        return reader.Read(
            element, type,
            wire::ItemElement(registries, type,
                              info == nullptr ? std::nullopt : info->info.Find(kArrayItemName),
                              unqualified),
            wire::WirePath(name));
    };

    SoapResponse response;
    if (operation->result != nullptr) {
        std::string returnName = operation->name + "Result";
        if (method != nullptr) {
            if (const auto registered = method->returnInfo.Find(kReturnName))
                returnName = *registered;
        }
        const bool optional = method != nullptr && method->flags.Has(MemberFlag::Optional);
        response.result = read(returnName, *operation->result, optional);
    }
    for (const Parameter& parameter : operation->parameters) {
        if (parameter.IsReturned())
            response.outParameters.emplace_back(parameter.name,
                                                read(parameter.name, *parameter.type, true));
    }
    return response;
}

RecordPtr ReadElement(const Registries& registries, const RecordType& type, std::string_view xml,
                      const ReadLimits& limits) {
    const xml::Document document = xml::ParseUntrusted(xml, limits, "the element");
    return wire::ValueReader(registries)
        .ReadRecord(xmlDocGetRootElement(document.get()), type, wire::WirePath(type.label()));
}

}  // namespace soap
