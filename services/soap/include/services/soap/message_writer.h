// Forms the SOAP 1.1 request of an operation of a registered port: the SOAPAction value and the
// envelope, in the port's encoding (UTF-8 when it names none; in ISO-8859-1 what Latin-1 lacks
// is written as character references, and a carriage return is always written as one so that
// it survives). The body holds one element named after the operation in the port's namespace,
// with the in and in-out parameters in order; the rules of every element are those of
// value_writer.h for a document/literal port and of encoded_value_writer.h for an rpc/encoded
// one, whose operation element names the SOAP encoding (docs/soap_bindings.md). A text with a
// character XML 1.0 forbids, a required member or parameter without a value (document/literal),
// or an argument of the wrong kind raises, naming it; nothing is left out silently.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "services/soap/registries.h"
#include "services/soap/remotable.h"

namespace soap {

struct SoapRequest {
    std::string soapAction;  // the value of the SOAPAction header, unquoted; may be empty
    std::string envelope;    // the message's bytes
};

// arguments: one value per in or in-out parameter, in their order.
SoapRequest FormRequest(const Registries& registries, const PortType& port,
                        std::string_view operation, std::span<const Value> arguments);

// The port's template with every "%operationName%" replaced by the operation's name; empty when
// the port registered an empty template or none.
std::string SoapAction(const Registries& registries, const PortType& port,
                       std::string_view operation);

// A record as a document of one element of that name, holding the record's members.
std::string WriteElement(const Registries& registries, const TRemotable& record,
                         const QName& element, std::string_view encoding = {});

}  // namespace soap
