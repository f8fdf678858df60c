// The quotation list's query. What the situation, participant and contract figures need of the
// orders and the quotation rows is summed once per process, over the company's processes of the
// period only, so that no figure is a subquery run again for every row. The process's own
// columns are the manifest's (processo_compra.columns): a field added there is read here; the rest
// is the drawer's two parts around them (statements/processos.sql).
#include "purchasing/quotation/consulta_processos.h"

#include "database/processo_compra_columns.h"
#include "purchasing/quotation/statements.h"

namespace purchasing {

namespace sql = quotation::statements;

std::string ConsultaProcessos() {
    return sql::ProcessosAntesDasColunas +
           (" " + std::string(database::processo_compra::kColumnList)) +
           sql::ProcessosDepoisDasColunas;
}

}  // namespace purchasing
