// The status reports' header texts and their common pieces; each report's layout is in
// relatorio_analitico.cpp and relatorio_sintetico.cpp.
#include "orderstatus/relatorios_consulta.h"

#include "relatorio_elementos.h"
#include "relatorios_internos.h"

namespace orderstatus {

namespace relatorio {

// A new group starts when CODIGO_EMPRESA changes, so the orders must come sorted by company or a
// company's heading would appear more than once. The header's height is left to the caller, and
// the group is returned so that the report can hide it.
report::Group& GrupoEmpresa(report::DataBand& ordens, double alturaCabecalho) {
    report::Group& empresa = ordens.AddGroup("CODIGO_EMPRESA");
    report::Band& cabecalho = empresa.Header();
    cabecalho.SetHeight(report::Mm(alturaCabecalho));
    kColoca.Caption(cabecalho, "LB_Empresa", 0, 1, 20, "Empresa:", true);
    kColoca.Field(cabecalho, "DT_Empresa", "EMPRESA", 20, 1, 150).Font().bold = true;
    return empresa;
}

// Places three captions with their amounts on one line, topo millimetres down the band. The caller
// has to make the band high enough.
void TotaisSituacao(report::Band& banda, double topo) {
    struct Total {
        const char* rotulo;
        const char* campo;
    };
    // The fields hold totals ready made: they are shown as they come, with no summing here.
    constexpr Total kTotais[] = {{"Aprovadas", "TOTAL_APROVADO"},
                                 {"Pendentes", "TOTAL_PENDENTE"},
                                 {"Reprovadas", "TOTAL_REPROVADA"}};
    double esquerda = 0;
    for (const Total& total : kTotais) {
        kColoca.Caption(banda, std::string("LB_") + total.campo, esquerda, topo, 20, total.rotulo,
                        true);
        kColoca.Field(banda, std::string("DT_") + total.campo, total.campo, esquerda + 20, topo, 28,
                      kFormatoValor, report::HAlign::Right);
        // A pair is 20 + 28 = 48 wide, which leaves a gap of 8. The three start at 0, 56 and 112,
        // and the last ends at 160.
        esquerda += 56;
    }
}

// The part of the frame that stays the same for the life of a report, set while it is being built.
// What changes with each search is left to PreparaMoldura.
void MontaMoldura(framework::ReportBase& moldura, const std::string& titulo) {
    moldura.SetTitle(titulo);
    moldura.QRLabel4->SetText(kProduto);
    moldura.SetOrientation(report::Orientation::Landscape);
}

// Called before each printing, since the header lines and user of the last search would otherwise
// remain in a reused report.
void PreparaMoldura(framework::ReportBase& moldura, const Impressao& impressao) {
    moldura.SetHeaderLines(impressao.cabecalho);
    moldura.SetUser(impressao.usuario);
}

}  // namespace relatorio

namespace {

std::string Numero(std::int64_t valor) {
    return std::to_string(valor);
}

// The names printed in the header. Todas leaves the switch and takes the return at the end, which
// also gives the function a result for a value outside the enumeration.
const char* NomeSituacao(Situacao situacao) {
    switch (situacao) {
        case Situacao::Aprovada:
            return "Aprovada";
        case Situacao::AguardandoAprovacao:
            return "Aguardando Aprovação";
        case Situacao::NaoAprovadas:
            return "Não Aprovadas";
        case Situacao::Todas:
            break;
    }
    return "Todas";
}

}  // namespace

// Gives the lines in the order they are printed. The period's caption follows the period type, and
// the numbers are written even when no filter was set: supplier 0 appears as "0 - " and the name.
// Year 2024 and order 15 give "2024 / 15".
std::vector<framework::ReportHeaderLine> LinhasCabecalho(const TextosFiltros& filtros) {
    return {
        {"Empresa:", filtros.empresa},
        {filtros.periodo == TipoPeriodo::Aprovacao ? "Período Aprovação:" : "Período Emissão:",
         filtros.dataInicial + " a " + filtros.dataFinal},
        {"Fornecedor:", Numero(filtros.fornecedor) + " - " + filtros.nomeFornecedor},
        {"Comprador:", filtros.comprador},
        {"Material:", Numero(filtros.material) + " - " + filtros.nomeMaterial},
        {"Ordem Compra:", filtros.anoOrdem + " / " + Numero(filtros.numeroOrdem)},
        {"Situação:", NomeSituacao(filtros.situacao)},
    };
}

// The two synthetic types share one class of layout, and the flag tells them apart: it is true
// only for SinteticoFornecedor. A type added to the enumeration would come out as the other
// synthetic report until it gets a branch here.
std::unique_ptr<RelatorioConsulta> CriaRelatorio(TipoRelatorio tipo,
                                                 const FontesRelatorio& fontes) {
    if (tipo == TipoRelatorio::Analitico)
        return CriaRelatorioAnalitico(fontes);
    return CriaRelatorioSintetico(fontes, tipo == TipoRelatorio::SinteticoFornecedor);
}

}  // namespace orderstatus
