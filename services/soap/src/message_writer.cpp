/*
 * Builds two kinds of XML text: a whole SOAP request for one operation call, and a single record
 * written as a root element. Both start from a new document, declare the xsi and xsd prefixes on
 * its root, let a value writer fill in the content below it and then serialize the tree.
 * FormRequest looks up the port and the operation and checks the number of arguments before it
 * builds any XML, so a wrong call fails early.
 */
#include "services/soap/message_writer.h"

#include <memory>

#include "encoded_value_writer.h"
#include "port_lookup.h"
#include "rtl/exceptions.h"
#include "xml_tree.h"

namespace soap {
namespace {
// A document whose root declares the prefixes xsi and xsd that the values use.
struct NewDocument {
    xml::Document document{xmlNewDoc(xml::Chars("1.0"))};
    xmlNs* schemaInstance = nullptr;

    // Needs an existing root and must run before a value writer is made: the writer is handed
    // schemaInstance, which is null until then.
    void DeclarePrefixes(xmlNode* root) {
        schemaInstance = xmlNewNs(root, xml::Chars(std::string(xml::kSchemaInstanceNamespace)),
                                  xml::Chars("xsi"));
        xmlNewNs(root, xml::Chars(std::string(xml::kSchemaNamespace)), xml::Chars("xsd"));
    }
};

}  // namespace

std::string SoapAction(const Registries& registries, const PortType& port,
                       std::string_view operation) {
    // This is a copy, so the registered template keeps its placeholder for the next call.
    std::string action = wire::RegisteredPort(registries, port).soapActionTemplate;
    constexpr std::string_view kPlaceholder = "%operationName%";
    // The search resumes behind the inserted name, so a placeholder inside that name is not
    // expanded again. With "urn:x/%operationName%" and "Add", the match is at 6 and the next
    // search starts at 9.
    for (std::size_t at = action.find(kPlaceholder); at != std::string::npos;
         at = action.find(kPlaceholder, at + operation.size()))
        action.replace(at, kPlaceholder.size(), operation);
    return action;
}

SoapRequest FormRequest(const Registries& registries, const PortType& port,
                        std::string_view operationName, std::span<const Value> arguments) {
    const wire::PortOperation found = wire::FindOperation(registries, port, operationName);
    const auto& entry = found.port;
    const Operation& operation = *found.operation;
    std::size_t sent = 0;
    // Callers pass values only for sent parameters: for one in, one in-out and one out parameter,
    // sent is 2.
    for (const Parameter& parameter : operation.parameters)
        sent += parameter.IsSent() ? 1 : 0;
    if (arguments.size() != sent)
        throw rtl::Exception(operation.name + " takes " + std::to_string(sent) +
                             " arguments (its in and in-out parameters); " +
                             std::to_string(arguments.size()) + " were given");

    NewDocument message;
    xmlNode* envelope =
        xmlNewDocNode(message.document.get(), nullptr, xml::Chars("Envelope"), nullptr);
    xmlDocSetRootElement(message.document.get(), envelope);
    xmlNs* soap = xmlNewNs(envelope, xml::Chars(std::string(xml::kEnvelopeNamespace)),
                           xml::Chars("SOAP-ENV"));
    // A declaration needs a node to hang on, so the envelope is created without a namespace and
    // joins its own declaration here.
    xmlSetNs(envelope, soap);
    message.DeclarePrefixes(envelope);
    xmlNode* body = xmlNewChild(envelope, soap, xml::Chars("Body"), nullptr);

    std::unique_ptr<wire::ValueWriter> writer;
    // Both writers are used through the base pointer, so the loop below serves both styles.
    if (entry.document)
        writer = std::make_unique<wire::ValueWriter>(registries, message.document.get(),
                                                     message.schemaInstance);
    else
        writer = std::make_unique<wire::EncodedValueWriter>(registries, message.document.get(),
                                                            message.schemaInstance, envelope);
    xmlNode* wrapper = wire::NewElement(message.document.get(), body, {entry.ns, operation.name});
    writer->MarkOperation(wrapper);
    std::size_t next = 0;
    for (const Parameter& parameter : operation.parameters) {
        if (!parameter.IsSent())
            continue;
        // Parameter information is optional; without it the flags are the default ones and no item
        // name is passed.
        const auto* info =
            found.method == nullptr ? nullptr : found.method->FindParam(parameter.name);
        const MemberFlags flags = info == nullptr ? MemberFlags() : info->flags;
        const std::string what = "the parameter " + parameter.name + " of " + operation.name;
        // The index advances only for sent parameters: with a (in), b (out) and c (in), c takes
        // arguments[1]. The count check above keeps it in range.
        const Value& argument = arguments[next++];
        CheckFits(*parameter.type, argument, what);
        writer->WriteElement(wrapper, writer->ParameterElement(entry.ns, parameter.name, flags),
                             *parameter.type, argument, flags,
                             info == nullptr ? std::nullopt : info->info.Find(kArrayItemName),
                             wire::ValuePath(what));
    }
    return {SoapAction(registries, port, operation.name),
            xml::Serialize(message.document.get(), entry.encoding)};
}

std::string WriteElement(const Registries& registries, const TRemotable& record,
                         const QName& element, std::string_view encoding) {
    NewDocument document;
    // The root comes first because the prefixes are declared on it, and the writer needs the
    // resulting xsi namespace.
    xmlNode* root = wire::NewElement(document.document.get(), nullptr, element);
    document.DeclarePrefixes(root);
    wire::ValueWriter writer(registries, document.document.get(), document.schemaInstance);
    writer.WriteMembers(root, record, wire::ValuePath(record.Type().label()));
    return xml::Serialize(document.document.get(), encoding);
}

}  // namespace soap
