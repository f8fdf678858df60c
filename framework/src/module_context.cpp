/*
 * Gives typed access to the installed context through dynamic_cast; use InstalledModule() where
 * absence is acceptable, as Module() throws on a mismatched type.
 */
#include "framework/module_context.h"

#include "rtl/exceptions.h"

namespace framework {

ModuleContext& Module() {
    auto* context = dynamic_cast<ModuleContext*>(&shell::Module());
    if (context == nullptr)
        throw rtl::Exception(
            "The module context has no shared windows: the module installed only the shell's part");
    return *context;
}

ModuleContext* InstalledModule() {
    return dynamic_cast<ModuleContext*>(shell::InstalledModule());
}

}  // namespace framework
