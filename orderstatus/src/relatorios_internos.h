// The two kinds of status report behind CriaRelatorio.
#pragma once

#include <memory>

#include "orderstatus/relatorios_consulta.h"

namespace orderstatus {

std::unique_ptr<RelatorioConsulta> CriaRelatorioAnalitico(const FontesRelatorio& fontes);
// The synthetic report, or grouped by supplier inside each company.
std::unique_ptr<RelatorioConsulta> CriaRelatorioSintetico(const FontesRelatorio& fontes,
                                                          bool porFornecedor);

}  // namespace orderstatus
