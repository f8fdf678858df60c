/*
 * Finds and adds a port's operations by exact name; AddOperation does not check for duplicates,
 * and the first match wins.
 */
#include "services/soap/port_type.h"

namespace soap {

const Operation* PortType::FindOperation(std::string_view name) const {
    for (const Operation& operation : operations_) {
        if (operation.name == name)
            return &operation;
    }
    return nullptr;
}

Operation& PortType::AddOperation(std::string name) {
    operations_.push_back({std::move(name), {}, nullptr});
    return operations_.back();
}

}  // namespace soap
