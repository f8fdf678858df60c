// The three entry points of libQuintoral.so, as the host calls them: DBSync once the host has
// written the session rows, the status window's export as often as the user asks, LibExit
// before unloading. The first 32-bit arguments (and DBSync's third) are ignored; the modal
// flag is one byte, non-zero for modal.
#include <cstdint>

#include "modules/quintoral/module_shell.h"
#include "orderstatus/consulta_ordem_compra_situacao.h"

#define MODULE_EXPORT extern "C" __attribute__((visibility("default")))

MODULE_EXPORT void DBSync(std::int32_t, zv_db_session* handle, std::int32_t) {
    quintoral::Shell().Run([&] { quintoral::Shell().DBSync(handle); });
}

MODULE_EXPORT void ex_consulta_ordem_compra_situacao(std::int32_t, unsigned char modal) {
    quintoral::Shell().RunWindowExport(orderstatus::F_Consulta_Ordem_Compra_Situacao, modal != 0);
}

MODULE_EXPORT void LibExit() {
    quintoral::Shell().LibExit();
}
