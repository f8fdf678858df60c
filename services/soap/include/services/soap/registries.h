// The two registries a binding fills and a message is written and read with. The module's pair
// lives inside the module (each module that links this library has its own) from its load to its
// unload; tests make their own.
#pragma once

#include "services/soap/invokable_registry.h"
#include "services/soap/remotable_type_registry.h"

namespace soap {

struct Registries {
    TInvokableClassRegistry interfaces;
    TRemotableTypeRegistry types;
};

Registries& ModuleRegistries();

}  // namespace soap
