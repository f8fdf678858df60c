// The four entry points of libQuintoral_2.so, as the host calls them: DBSync once the host
// has written the session rows, the window exports as often as the user asks, LibExit before
// unloading. The first 32-bit arguments (and DBSync's third) are ignored; the modal flag is
// one byte, non-zero for modal. Each export only wires the shell's objects.
#include <cstdint>

#include "materials/parametros_materiais.h"
#include "modules/quintoral_2/module_shell.h"
#include "purchasing/quotation/cotacao_compra.h"

#define MODULE_EXPORT extern "C" __attribute__((visibility("default")))

MODULE_EXPORT void DBSync(std::int32_t, zv_db_session* handle, std::int32_t) {
    quintoral_2::Shell().Run([&] { quintoral_2::Shell().DBSync(handle); });
}

MODULE_EXPORT void Ex_F_CotacaoCompra(std::int32_t, unsigned char modal) {
    quintoral_2::Shell().RunWindowExport(purchasing::F_CotacaoCompra, modal != 0);
}

MODULE_EXPORT void ex_F_Parametros_Materiais(std::int32_t, unsigned char modal) {
    quintoral_2::Shell().RunWindowExport(materials::F_Parametros_Materiais, modal != 0);
}

MODULE_EXPORT void LibExit() {
    quintoral_2::Shell().LibExit();
}
