// "Análise Ordens de Compra - Sintético" and "... - Sintético por Fornecedor": a line per
// order with its six amounts, totals per company (and per supplier, whose group breaks each
// time the list's order interrupts a supplier's orders) and over all. The column titles stand
// once at the top for one company, under each company's heading for every company. The dates
// print month first ("mm/dd/yyyy").
#include <algorithm>
#include <span>
#include <string>

#include "relatorio_elementos.h"
#include "relatorios_internos.h"
#include "report/columns.h"
#include "report/units.h"

namespace orderstatus {

namespace {

using namespace relatorio;

constexpr const char* kData = "mm/dd/yyyy";
constexpr report::HAlign kDireita = report::HAlign::Right;

// clang-format off
constexpr report::Column kColunasSintetico[] = {
    {"O. Compra",    "ORDEM_COMPRA",        0, 24},
    {"Fornecedor",   "RAZAO_SOCIAL",       24, 42},
    {"Comprador",    "USUARIO_CRIACAO",    66, 18},
    {"Dt. Emissão",  "DATA_EMISSAO",       84, 18, kData},
    {"P. Entrega",   "PREVISAO_ENTREGA",  102, 17, kData},
    {"Entregue",     "ENVIADA",           119, 14},
    {"Situação",     "SITUACAO",          133, 18},
    {"SubTotal",     "SUBTOTAL",          151, 18, kFormatoValor, kDireita, kFormatoValor},
    {"Frete",        "VALOR_FRETE",       169, 15, kFormatoValor, kDireita, kFormatoValor},
    {"Imposto",      "VALOR_IPI",         184, 15, kFormatoValor, kDireita, kFormatoValor},
    {"Descontos",    "VALOR_DESCONTO",    199, 17, kFormatoValor, kDireita, kFormatoValor},
    {"Acréscimos",   "VALOR_ACRESCIMO",   216, 18, kFormatoValor, kDireita, kFormatoValor},
    {"Total",        "VALOR_TOTAL_ORDEM", 234, 18, kFormatoValor, kDireita, kFormatoValor},
    {"Aprovado por", "NOMES",             254, 23},
};

// An entry gives caption, field, left and width in millimetres, then optionally print format,
// alignment and total format. As in the table above, a column starts where the one before it ends,
// except that 2 mm part Total (222 + 18 = 240) from the approvers at 242, which end at 242 + 35 =
// 277, the full page width. Widening a column therefore means moving those after it. The supplier
// has no column here because the group heading prints the name.
constexpr report::Column kColunasFornecedor[] = {
    {"O. Compra",       "ORDEM_COMPRA",                     0, 24},
    {"Comprador",       "USUARIO_CRIACAO",                 24, 18},
    {"Dt. Emissão",     "DATA_EMISSAO",                    42, 18, kData},
    {"P. Entrega",      "PREVISAO_ENTREGA",                60, 17, kData},
    {"Entregue",        "ENVIADA",                         77, 14},
    {"Prazo Pagamento", "DESC_CONDICAO_PAGAMENTO_COMPRA",  91, 30},
    {"Situação",        "SITUACAO",                       121, 18},
    {"SubTotal",        "SUBTOTAL",                       139, 18, kFormatoValor, kDireita, kFormatoValor},
    {"Frete",           "VALOR_FRETE",                    157, 15, kFormatoValor, kDireita, kFormatoValor},
    {"Imposto",         "VALOR_IPI",                      172, 15, kFormatoValor, kDireita, kFormatoValor},
    {"Descontos",       "VALOR_DESCONTO",                 187, 17, kFormatoValor, kDireita, kFormatoValor},
    {"Acréscimos",      "VALOR_ACRESCIMO",                204, 18, kFormatoValor, kDireita, kFormatoValor},
    {"Total",           "VALOR_TOTAL_ORDEM",              222, 18, kFormatoValor, kDireita, kFormatoValor},
    {"Aprovado por",    "NOMES",                          242, 35},
};
// clang-format on

class RelatorioSintetico : public RelatorioConsulta {
  public:
    // The table is chosen before the body runs because the titles, fields and totals below are all
    // placed from colunas_. The span only points at the constant arrays, which live as long as the
    // program.
    RelatorioSintetico(const FontesRelatorio& fontes, bool porFornecedor)
        : colunas_(porFornecedor ? std::span<const report::Column>(kColunasFornecedor)
                                 : std::span<const report::Column>(kColunasSintetico)) {
        MontaMoldura(*this, porFornecedor ? "Análise Ordens de Compra - Sintético por Fornecedor"
                                          : "Análise Ordens de Compra - Sintético");
        report::DataBand& ordens = Report.Detail();
        ordens.SetSource(&fontes.ordens);
        ordens.SetHeight(report::Mm(kLinha));
        AntesDeImprimir(ordens, AntesDaOrdem);
        report::PlaceFields(kColoca, ordens, colunas_, 0, "DT_");

        titulos_ = &Report.AddBand(report::BandKind::Title, "ppTitleBand1");
        titulos_->SetHeight(report::Mm(kLinha + 2));
        // The rule under the titles falls at 1 + 4.5 = 5.5 mm, inside the band's 6.5 mm.
        Titulos(*titulos_, 1);

        // The height is 2 * 4.5 + 3 = 12 mm, which leaves room under the company's own line for
        // the titles at 1 + 4.5 + 1 = 6.5 mm and their rule at 11 mm.
        empresa_ = &GrupoEmpresa(ordens, 2 * kLinha + 3);
        Titulos(empresa_->Header(), 1 + kLinha + 1);
        Totais(empresa_->Footer(), ordens, "Empresa", "Total por Empresa");

        if (porFornecedor) {
            // Added after the company group, so that suppliers nest inside a company. The group
            // breaks on the code while its heading prints the name, so two adjacent suppliers
            // sharing a name still get separate totals.
            report::Group& fornecedor = ordens.AddGroup("CODIGO_FORNECEDOR");
            report::Band& nome = fornecedor.Header();
            nome.SetHeight(report::Mm(kLinha + 1.5));
            kColoca.Caption(nome, "LB_Fornecedor", 0, 1, 20, "Fornecedor:", true);
            kColoca.Field(nome, "DT_Fornecedor", "RAZAO_SOCIAL", 20, 1, 150).Font().bold = true;
            Totais(fornecedor.Footer(), ordens, "Fornecedor", "Total por Fonecedor");
        }

        report::Band& resumo = Report.AddBand(report::BandKind::Summary, "ppSummaryBand1");
        Totais(resumo, ordens, "Geral", porFornecedor ? "TOTAL" : "Total");
        // The situation totals get a sub-detail of their own, so that Prepara can hide them and
        // leave the grand total showing.
        situacoes_ = &resumo.AddSubDetail("ppRegionSituacoes");
        situacoes_->SetHeight(report::Mm(kLinha + 3));
        TotaisSituacao(*situacoes_, 2);
    }

    void Prepara(const Impressao& impressao) override {
        PreparaMoldura(*this, impressao);
        // With a single company the group's heading and footer are hidden, as its total would only
        // repeat the grand total, and the title band carries the column titles. The two are
        // switched as opposites so that the titles show in one place and not both.
        empresa_->Header().SetVisible(impressao.todasEmpresas);
        empresa_->Footer().SetVisible(impressao.todasEmpresas);
        titulos_->SetVisible(!impressao.todasEmpresas);
        situacoes_->SetVisible(impressao.todasSituacoes);
    }

  private:
    // Runs for the title band and again for the company heading; the band's name in the prefix
    // tells the two sets of captions and rules apart.
    void Titulos(report::Band& banda, double topo) {
        const std::string prefixo = "LB_" + banda.Name() + "_";
        report::PlaceHeadings(kColoca, banda, colunas_, topo, {.prefix = prefixo, .bold = true});
        auto& linha = banda.Add<report::Line>(prefixo + "Linha");
        linha.SetBounds(0, report::Mm(topo + kLinha), report::Mm(kLargura), 1);
    }

    // The caption left of the amounts and the six sums under their columns.
    void Totais(report::Band& banda, report::DataBand& ordens, const std::string& nome,
                const std::string& rotulo) {
        banda.SetHeight(report::Mm(kLinha + 2));
        auto& linha = banda.Add<report::Line>("LN_Total" + nome);
        // The first column with a total format marks where the amounts begin: 151 mm in the plain
        // table, 139 mm in the supplier one. The search relies on the table having at least one
        // such column, as both do.
        const double inicio =
            std::find_if(colunas_.begin(), colunas_.end(), [](const report::Column& c) {
                return c.totalFormat != nullptr;
            })->left;
        linha.SetBounds(report::Mm(inicio), report::Mm(0.5), report::Mm(kLargura - inicio), 1);
        // The caption ends 2 mm short of the amounts: for 151 it runs from 101 to 149 mm. It stays
        // on the page only while the amounts begin at 50 mm or further right.
        kColoca.Caption(banda, "LB_Total" + nome, inicio - 50, 1, 48, rotulo, true)
            .SetAlignment(kDireita);
        report::PlaceTotals(kColoca, banda, ordens, colunas_, 1, "SM_" + nome + "_");
    }

    std::span<const report::Column> colunas_;
    // These three are set by the constructor for Prepara to switch visibility; they point at
    // elements the report handed out by reference, and this class does not delete them.
    report::Band* titulos_ = nullptr;
    report::Group* empresa_ = nullptr;
    report::DataBand* situacoes_ = nullptr;
};

}  // namespace

std::unique_ptr<RelatorioConsulta> CriaRelatorioSintetico(const FontesRelatorio& fontes,
                                                          bool porFornecedor) {
    return std::make_unique<RelatorioSintetico>(fontes, porFornecedor);
}

}  // namespace orderstatus
