// The registration of a port and one of its operations, as the writer and the reader need
// them; each raises naming what is missing.
#pragma once

#include <string_view>

#include "services/soap/registries.h"

namespace soap::wire {

TInvokableClassRegistry::InterfaceEntry RegisteredPort(const Registries& registries,
                                                       const PortType& port);

struct PortOperation {
    TInvokableClassRegistry::InterfaceEntry port;  // document/literal or rpc/encoded
    const Operation* operation;
    const TInvokableClassRegistry::MethodInfo* method;  // its information, or null
};

PortOperation FindOperation(const Registries& registries, const PortType& port,
                            std::string_view operation);

}  // namespace soap::wire
