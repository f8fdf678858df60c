// The interface registry: what a port's messages look like. Each port is entered once
// (RegisterInterface) with its namespace and encoding, then gets its default SOAPAction, its
// invoke option and the information of its operations, parameters and results. It behaves as
// the bindings rely on:
//   - a second RegisterInterface of the same port is ignored;
//   - RegisterMethodInfo finds the operation by name regardless of case (or adds it), sets its
//     return information and replaces its flags;
//   - RegisterParamInfo finds operation and parameter the same way (or adds them), sets the
//     information and adds the flags to those already there;
//   - information under a name the port does not declare is kept under that name and used by
//     nothing.
// Every operation holds the registry's lock for its whole run; lookups answer copies.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/soap/extended_info.h"
#include "services/soap/member_flags.h"
#include "services/soap/port_type.h"

namespace soap {

enum class InvokeOption { Document };

class TInvokableClassRegistry {
  public:
    struct ParamInfo {
        std::string name;
        std::string externalName;
        ExtendedInfo info;
        MemberFlags flags;
    };
    struct MethodInfo {
        std::string name;
        std::string externalName;
        ExtendedInfo returnInfo;
        MemberFlags flags;
        std::vector<ParamInfo> params;

        // The parameter information of that name, regardless of case, or null.
        const ParamInfo* FindParam(std::string_view param) const;
    };
    struct InterfaceEntry {
        const PortType* port = nullptr;
        std::string ns;
        std::string encoding;  // "" when the port names none
        bool hasSOAPAction = false;
        std::string soapActionTemplate;
        bool document = false;  // else rpc/encoded
        std::vector<MethodInfo> methods;
        std::string origin;  // the binding that registered it

        const MethodInfo* FindMethod(std::string_view operation) const;
    };

    void RegisterInterface(const PortType& port, std::string ns, std::string encoding,
                           std::string origin = {});
    void RegisterDefaultSOAPAction(const PortType& port, std::string actionTemplate);
    void RegisterInvokeOptions(const PortType& port, InvokeOption option);
    void RegisterMethodInfo(const PortType& port, std::string_view operation,
                            std::string externalName, ExtendedInfo returnInfo, MemberFlags flags);
    void RegisterParamInfo(const PortType& port, std::string_view operation, std::string_view param,
                           std::string externalName, ExtendedInfo info, MemberFlags flags);

    std::optional<InterfaceEntry> Find(const PortType& port) const;
    // In the order of registration.
    std::vector<InterfaceEntry> Interfaces() const;

  private:
    InterfaceEntry& EntryOf(const PortType& port);  // raises for a port never registered
    MethodInfo& MethodOf(InterfaceEntry& entry, std::string_view operation);

    mutable std::mutex mutex_;
    std::vector<InterfaceEntry> entries_;
};

}  // namespace soap
