/*
 * Keeps one process-wide pointer to the module context and derives the number mapping from the
 * connection kind. The pointer is not owned, so the context must outlive its use.
 */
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
            "Nenhum contexto de módulo instalado: o módulo o instala na sua primeira chamada");
    return *installed;
}

// Unlike Module(), this returns null instead of throwing when no context is installed.
ModuleContext* InstalledModule() {
    return installed;
}

data::TNumberMapping NumberMappingOf(ConnectionKind connection) {
    return connection == ConnectionKind::OwnSession ? data::TNumberMapping::ByPrecision
                                                    : data::TNumberMapping::AllFloat;
}

}  // namespace shell
