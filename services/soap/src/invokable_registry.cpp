/*
 * Holds what is registered about each interface, its methods and their parameters, in nested lists
 * searched one by one. RegisterInterface has to come first for a port, since the calls that add
 * details to it look up its entry and throw without one. Methods and parameters need no such step
 * and come into being when first named. One mutex guards the list, and readers receive copies, so
 * what they hold stays unchanged by later registrations.
 */
#include "services/soap/invokable_registry.h"

#include "rtl/ascii.h"
#include "rtl/exceptions.h"

namespace soap {
namespace {

// The information of that name regardless of case, or null; const or not as the list is.
template <class Infos>
auto FindIgnoringCase(Infos& infos, std::string_view name) -> decltype(&infos.front()) {
    // The pointer leads into the vector and is good only until that vector grows.
    for (auto& info : infos) {
        if (rtl::ascii::EqualIgnoringCase(info.name, name))
            return &info;
    }
    return nullptr;
}

}  // namespace

// Takes no lock: it searches the object it is called on, such as one inside a copy from Find.
const TInvokableClassRegistry::ParamInfo* TInvokableClassRegistry::MethodInfo::FindParam(
    std::string_view param) const {
    return FindIgnoringCase(params, param);
}

const TInvokableClassRegistry::MethodInfo* TInvokableClassRegistry::InterfaceEntry::FindMethod(
    std::string_view operation) const {
    return FindIgnoringCase(methods, operation);
}

void TInvokableClassRegistry::RegisterInterface(const PortType& port, std::string ns,
                                                std::string encoding, std::string origin) {
    std::lock_guard lock(mutex_);
    // An interface is known by its address, not its name, so the port must live as long as its
    // entry. A second registration is ignored and keeps the first namespace, encoding and origin.
    for (const InterfaceEntry& entry : entries_) {
        if (entry.port == &port)
            return;
    }
    InterfaceEntry entry;
    entry.port = &port;
    entry.ns = std::move(ns);
    entry.encoding = std::move(encoding);
    entry.origin = std::move(origin);
    entries_.push_back(std::move(entry));
}

void TInvokableClassRegistry::RegisterDefaultSOAPAction(const PortType& port,
                                                        std::string actionTemplate) {
    std::lock_guard lock(mutex_);
    InterfaceEntry& entry = EntryOf(port);
    entry.hasSOAPAction = true;
    entry.soapActionTemplate = std::move(actionTemplate);
}

void TInvokableClassRegistry::RegisterInvokeOptions(const PortType& port, InvokeOption option) {
    std::lock_guard lock(mutex_);
    // Other options change nothing, and for them the port is not even looked up.
    if (option == InvokeOption::Document)
        EntryOf(port).document = true;
}

void TInvokableClassRegistry::RegisterMethodInfo(const PortType& port, std::string_view operation,
                                                 std::string externalName, ExtendedInfo returnInfo,
                                                 MemberFlags flags) {
    std::lock_guard lock(mutex_);
    MethodInfo& method = MethodOf(EntryOf(port), operation);
    // Registering a method again replaces all three values, flags included, while its parameters
    // stay.
    method.externalName = std::move(externalName);
    method.returnInfo = std::move(returnInfo);
    method.flags = flags;
}

void TInvokableClassRegistry::RegisterParamInfo(const PortType& port, std::string_view operation,
                                                std::string_view param, std::string externalName,
                                                ExtendedInfo info, MemberFlags flags) {
    std::lock_guard lock(mutex_);
    MethodInfo& method = MethodOf(EntryOf(port), operation);
    ParamInfo* found = FindIgnoringCase(method.params, param);
    if (found == nullptr) {
        method.params.push_back({std::string(param), {}, {}, {}});
        // Taken after push_back, which may move the elements.
        found = &method.params.back();
    }
    found->externalName = std::move(externalName);
    found->info = std::move(info);
    // Flags add up over repeated calls, unlike the name and the information: Optional first and
    // Nillable later leaves both set.
    found->flags = found->flags | flags;
}

// Returns a copy because a pointer into the list could dangle once the lock is released and
// another interface is added.
std::optional<TInvokableClassRegistry::InterfaceEntry> TInvokableClassRegistry::Find(
    const PortType& port) const {
    std::lock_guard lock(mutex_);
    for (const InterfaceEntry& entry : entries_) {
        if (entry.port == &port)
            return entry;
    }
    return std::nullopt;
}

std::vector<TInvokableClassRegistry::InterfaceEntry> TInvokableClassRegistry::Interfaces() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

// Expects the caller to hold the mutex, as does MethodOf; locking here again would deadlock, since
// std::mutex is not recursive.
TInvokableClassRegistry::InterfaceEntry& TInvokableClassRegistry::EntryOf(const PortType& port) {
    for (InterfaceEntry& entry : entries_) {
        if (entry.port == &port)
            return entry;
    }
    throw rtl::Exception("the interface " + port.name() + " is not registered");
}

// The first spelling is kept: after "Echo", a call for "echo" finds the same method. The reference
// lasts until the entry gains another method.
TInvokableClassRegistry::MethodInfo& TInvokableClassRegistry::MethodOf(InterfaceEntry& entry,
                                                                       std::string_view operation) {
    if (MethodInfo* found = FindIgnoringCase(entry.methods, operation))
        return *found;
    entry.methods.push_back({std::string(operation), {}, {}, {}, {}});
    return entry.methods.back();
}

}  // namespace soap
