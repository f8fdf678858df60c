/*
 * Provides one shared Registries object, created on the first call.
 */
#include "services/soap/registries.h"

namespace soap {

Registries& ModuleRegistries() {
    static Registries registries;
    return registries;
}

}  // namespace soap
