#include "shell/module_context.h"

#include "rtl/exceptions.h"

namespace shell {
namespace {

ModuleContext* installed = nullptr;

}  // namespace

void SetModuleContext(ModuleContext* context) {
    installed = context;
}

ModuleContext& Module() {
    if (installed == nullptr)
        throw rtl::Exception(
            "No module context is installed: the module sets it up at its first export");
    return *installed;
}

ModuleContext* InstalledModule() {
    return installed;
}

}  // namespace shell
