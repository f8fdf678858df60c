// The printed list of suppliers' credits: grouped by supplier and, inside, by currency with its
// sums, and a summary with one line per currency. Built on the module's report base, apart from
// the window, so that it can be read back without a preview.
#pragma once

#include <string>

#include "framework/relatorio_default.h"
#include "report/row_source.h"

namespace purchasing {

struct CabecalhoCreditos {
    std::string periodo;   // "Período: 01/12/2026 a 18/12/2026"
    std::string situacao;  // "Situação: Pendente"
};

// credits: the list's rows (supplier, currency, date, document, identification, value,
// pending value, situation); totals: one row per currency symbol with value and pending value.
void MontaRelatorioCreditos(framework::TF_Relatorio_Default& relatorio, report::RowSource& creditos,
                            report::RowSource& totais, const CabecalhoCreditos& cabecalho);

}  // namespace purchasing
