/*
 * Keeps the module's single shell, built on the first call to Shell().
 */
#include "modules/quintoral/module_shell.h"

namespace quintoral {

framework::HostSessionShell& Shell() {
    static framework::HostSessionShell shell({.moduleName = "Quintoral"});
    return shell;
}

}  // namespace quintoral
