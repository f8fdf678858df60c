// The report of the accounting inconsistencies: A4, a title, the company and period labels
// (named "LB_Empresa" and "LB_Periodo", filled before printing), one detail row per
// inconsistency with its description as a stretching memo, and the common footer.
#pragma once

#include "report/report.h"
#include "report/row_source.h"

namespace framework {

void MontaRelatorioInconsistencias(report::Report& report, report::RowSource& rows,
                                   const std::string& productCaption);

}  // namespace framework
