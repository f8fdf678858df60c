// The four entry points of libQuintoral_3.so, as the host calls them: DBSyncXE with the
// parameter text (its third argument; the text is UTF-8), SetEmpresa and the window export as
// often as the user asks, LibExit before unloading. The first arguments of DBSyncXE and of the
// window export are ignored; the modal flag is one byte, non-zero for modal; SetEmpresa takes
// its company as a double. No export catches: a failure reaches the host as it is.
#include <cstdint>

#include "modules/quintoral_3/module_shell.h"

#define MODULE_EXPORT extern "C" __attribute__((visibility("default")))

MODULE_EXPORT void DBSyncXE(std::int32_t, std::int32_t, const char* text) {
    quintoral_3::RunExport([&] { quintoral_3::DBSyncXE(text ? text : ""); });
}

MODULE_EXPORT void SetEmpresa(double empresa) {
    quintoral_3::RunExport([&] { quintoral_3::SetEmpresa(empresa); });
}

MODULE_EXPORT void Ex_F_OrdemCompraDireta(std::int32_t, unsigned char modal) {
    quintoral_3::RunExport([&] { quintoral_3::Ex_F_OrdemCompraDireta(modal != 0); });
}

MODULE_EXPORT void LibExit() {
    quintoral_3::LibExit();
}
