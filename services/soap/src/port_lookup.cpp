/*
 * Looks up a port's registration and one of its operations, raising when either is missing.
 */
#include "port_lookup.h"

#include "rtl/exceptions.h"

namespace soap::wire {

TInvokableClassRegistry::InterfaceEntry RegisteredPort(const Registries& registries,
                                                       const PortType& port) {
    auto entry = registries.interfaces.Find(port);
    if (!entry)
        throw rtl::Exception("the port " + port.name() + " is not registered");
    return *entry;
}

PortOperation FindOperation(const Registries& registries, const PortType& port,
                            std::string_view name) {
    // The members are initialized in order, so an unregistered port is reported before an unknown
    // operation.
    PortOperation found{RegisteredPort(registries, port), port.FindOperation(name), nullptr};
    if (found.operation == nullptr)
        throw rtl::Exception(port.name() + " has no operation " + std::string(name));
    // Method information is optional, so a null here is no error and callers must test it.
    found.method = found.port.FindMethod(found.operation->name);
    return found;
}

}  // namespace soap::wire
