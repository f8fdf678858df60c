// A slip's form as the output prints it: its bands' places on the pages (the receipts one under
// the other from the top margin, the compensation slip at the foot of its page, on a page of
// its own when the receipts above leave it no room), and the PDF's words checked against them.
#pragma once

#include <vector>

#include "leitura_pdf.h"
#include "report/report.h"
#include "report/units.h"

namespace bankslips {

inline std::vector<LugarDaBanda> LugaresDasBandas(const report::Report& relatorio) {
    const report::PageSetup& folha = relatorio.Page();
    std::vector<LugarDaBanda> lugares;
    double y = folha.GetMargins().top;
    const report::Band& entrega = relatorio.Detail();
    std::vector<const report::Band*> recibos = {&entrega};
    for (const auto& sub : entrega.SubDetails()) {
        recibos.push_back(sub.get());
    }
    for (const report::Band* banda : recibos) {
        if (banda->Visible()) {
            lugares.push_back({banda, 1, y});
            y += banda->Height();
        }
    }
    const report::Band& ficha = *relatorio.Bands(report::BandKind::Summary).front();
    const double topo = folha.Height() - folha.GetMargins().bottom - ficha.Height();
    lugares.push_back({&ficha, y > topo + 0.01 ? 2 : 1, topo});
    return lugares;
}

inline void ConfereFormularioNoPdf(const report::Report& relatorio, const std::string& pdf) {
    ConfereTextosNosLugares(PalavrasDoPdf(pdf), LugaresDasBandas(relatorio),
                            relatorio.Page().GetMargins().left);
}

}  // namespace bankslips
