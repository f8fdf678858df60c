/*
 * Keeps the module's single shell, built on first use with the service bindings' registration and
 * finalisation as its load and exit hooks.
 */
#include "modules/quintoral_2/module_shell.h"

#include "modules/quintoral_2/service_bindings.h"

namespace quintoral_2 {

framework::HostSessionShell& Shell() {
    static framework::HostSessionShell shell(
        {.moduleName = "Quintoral_2"},
        {.atLoad = RegisterServiceBindings, .atExit = FinaliseServiceBindings});
    return shell;
}

}  // namespace quintoral_2
