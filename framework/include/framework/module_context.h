// The framework's part of the module context: besides the module's profile and languages, the
// shared lookup windows that the module makes at load. The framework's windows find them here
// rather than in one module's variables, so each module brings its own.
#pragma once

#include "shell/module_context.h"

namespace framework {

class TF_PesquisaGlobal;
class TF_PesquisaGlobal2;
class TF_PesquisaGlobal5;
class TF_PesquisaGlobal5Report;
class TF_PesquisaGlobalXE;
class TF_PesquisaGlobal7;

struct ModuleContext : shell::ModuleContext {
    using shell::ModuleContext::ModuleContext;

    // Null before the module makes them and after it frees them; a window that needs one that
    // is missing makes its own (see notify.h).
    TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;
    TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;
    TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;
    TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;
    // Quintoral_3's.
    TF_PesquisaGlobalXE* F_PesquisaGlobalXE = nullptr;
    TF_PesquisaGlobal7* F_PesquisaGlobal7 = nullptr;
};

// The installed context; raises when none is installed or when the module installed only the
// shell's part.
ModuleContext& Module();
// The installed context or null, for code that may run after the module removed it.
ModuleContext* InstalledModule();

}  // namespace framework
