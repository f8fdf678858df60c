#include "quintoral_2/module_shell.h"

namespace quintoral_2 {

framework::HostSessionShell& Shell() {
    static framework::HostSessionShell shell({.moduleName = "Quintoral_2"});
    return shell;
}

}  // namespace quintoral_2
