/*
 * Narrows the shell's context to the framework's ModuleContext: Module() throws when the installed
 * one is of another type, whereas InstalledModule() answers null.
 */
#include "framework/module_context.h"

#include "rtl/exceptions.h"

namespace framework {

ModuleContext& Module() {
    auto* context = dynamic_cast<ModuleContext*>(&shell::Module());
    if (context == nullptr)
        throw rtl::Exception(
            "O contexto do módulo não tem as janelas compartilhadas: o módulo instalou só a parte "
            "da biblioteca de rotinas");
    return *context;
}

ModuleContext* InstalledModule() {
    return dynamic_cast<ModuleContext*>(shell::InstalledModule());
}

}  // namespace framework
