// Registers every package's table with the engine, once per process.
#include <mutex>

#include "database/database.h"
#include "routine_tables.h"

namespace database {

// Walks the package tables and hands each routine definition to the engine behind a once flag, so
// a concurrent caller waits until the first has finished.
void registerRoutines() {
    static std::once_flag once;
    // If a registration throws, the flag stays unset and the next call starts again from the first
    // table.
    std::call_once(once, [] {
        // The list holds function pointers, so a table is built only at its turn; a new package's
        // table must be added here.
        for (auto table : {pkgZevraRoutines,
                           nlsRoutines,
                           pkgErroRoutines,
                           pkgInconsistenciaContabilRoutines,
                           zevraTextRoutines,
                           zevraCompanyRoutines,
                           indexValueRoutines,
                           pkgFinanceiroRoutines,
                           pkgTituloPagarRoutines,
                           pkgContaContabilRoutines,
                           materialRoutines,
                           stockRoutines,
                           paymentTermRoutines,
                           pkgSolicitacaoCompraRoutines,
                           pkgOrdemCompraRoutines,
                           pkgCotacaoCompraRoutines,
                           pkgCotacaoCompraMaterialRoutines,
                           pkgCotacaoCompraFornecedorRoutines,
                           pkgNotificacaoRoutines,
                           orderApproverRoutines,
                           pkgTabelaRateioItemRoutines}) {
            // table() returns a fresh vector that lives through the loop, so its definitions can
            // be moved out.
            for (db::RoutineDef& routine : table())
                db::registerRoutine(std::move(routine));
        }
    });
}

}  // namespace database
