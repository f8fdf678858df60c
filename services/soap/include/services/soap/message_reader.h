// Reads a peer's SOAP 1.1 answer to an operation of a registered port. The answer comes from
// outside: it is parsed without entity substitution or DTD loading, a DOCTYPE is refused
// before anything of it is read, and size, depth, text length and the attributes of an element
// are capped (ReadLimits). The body's first element wraps the answer; a SOAP Fault there raises
// ESoapFault. The result of a document/literal port is the wrapper's child named by the
// operation's registered return name, "<operation>Result" when none is registered; that of an
// rpc/encoded port the wrapper's first accessor. An answer without it raises, naming the
// element expected, whatever the operation's information says of it (a result in another
// namespace is none). Out and in-out parameters are found by their names; in a document answer
// an element of the wrapper in a namespace of none of the operation's values and of no
// registered contract is refused. Values are read by the rules of value_reader.h, and in
// rpc/encoded answers of encoded_value_reader.h, which resolves their multi-reference values.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/soap/read_limits.h"
#include "services/soap/registries.h"
#include "services/soap/remotable.h"
#include "services/soap/soap_errors.h"

namespace soap {

struct SoapResponse {
    Value result;                                              // no value for a procedure
    std::vector<std::pair<std::string, Value>> outParameters;  // out and in-out, in order
};

SoapResponse ReadResponse(const Registries& registries, const PortType& port,
                          std::string_view operation, std::string_view message,
                          const ReadLimits& limits = {});

// A document of one element, read into a new record of that type.
RecordPtr ReadElement(const Registries& registries, const RecordType& type, std::string_view xml,
                      const ReadLimits& limits = {});

}  // namespace soap
