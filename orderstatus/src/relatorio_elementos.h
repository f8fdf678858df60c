// How the status reports place their elements: millimetres of the landscape A4 page inside its
// 10 mm margins (277 mm wide), lines of 4.5 mm, money in "#,0.00;-#,0.00" on the right.
#pragma once

#include <string>

#include "orderstatus/relatorios_consulta.h"
#include "report/band.h"
#include "report/placement.h"

namespace orderstatus::relatorio {

inline constexpr const char* kFormatoValor = "#,0.00;-#,0.00";
inline constexpr const char* kProduto = "VALTRINO Software";
inline constexpr double kLinha = 4.5;
inline constexpr double kLargura = 277;
inline constexpr report::Placement kColoca{report::Unit::Millimetres, kLinha};

// The orders' group by company, headed by "Empresa:" and the company; the heading is as tall
// as given, for what a report adds under it.
report::Group& GrupoEmpresa(report::DataBand& ordens, double alturaCabecalho);
// "Aprovadas", "Pendentes" and "Reprovadas" with the situation totals, on one line.
void TotaisSituacao(report::Band& banda, double topo);

// The frame as every status report has it: the title, the product line, landscape.
void MontaMoldura(framework::ReportBase& moldura, const std::string& titulo);
void PreparaMoldura(framework::ReportBase& moldura, const Impressao& impressao);

}  // namespace orderstatus::relatorio
