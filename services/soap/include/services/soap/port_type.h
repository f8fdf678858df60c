// The description of a port type: its interface name and identifier and its operations in
// order, each with its parameters (name, type, passing mode) and, for a function, its result
// type. What a port's messages look like beyond this (namespace, SOAPAction, style, the names
// and flags of results and parameters) is the interface registry's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/soap/contract_types.h"

namespace soap {

enum class ParamMode { In, InOut, Out };

struct Parameter {
    std::string name;
    const TypeInfo* type = nullptr;
    ParamMode mode = ParamMode::In;

    // In and in-out parameters travel in the request, out and in-out ones in the response.
    bool IsSent() const { return mode != ParamMode::Out; }
    bool IsReturned() const { return mode != ParamMode::In; }
};

struct Operation {
    std::string name;
    std::vector<Parameter> parameters;
    const TypeInfo* result = nullptr;  // null for a procedure
};

class PortType {
  public:
    // guid in the registry form "{5B2B023F-CFF0-626F-907F-6461A5C8AB92}".
    PortType(std::string name, std::string guid) : name_(std::move(name)), guid_(std::move(guid)) {}
    PortType(const PortType&) = delete;
    PortType& operator=(const PortType&) = delete;

    const std::string& name() const { return name_; }
    const std::string& guid() const { return guid_; }
    const std::vector<Operation>& operations() const { return operations_; }
    // By its exact name; null when the port has none.
    const Operation* FindOperation(std::string_view name) const;

    // While a catalogue is built.
    Operation& AddOperation(std::string name);

  private:
    std::string name_;
    std::string guid_;
    std::vector<Operation> operations_;
};

}  // namespace soap
