// "Análise Ordens de Compra - Sintético" and "... - Sintético por Fornecedor": a line per
// order with its six amounts, totals per company (and per supplier, whose group breaks each
// time the list's order interrupts a supplier's orders) and over all. The column titles stand
// once at the top for one company, under each company's heading for every company. The dates
// print month first ("mm/dd/yyyy").
#include <algorithm>
#include <string>
#include <vector>

#include "relatorio_elementos.h"
#include "relatorios_internos.h"
#include "report/units.h"

namespace orderstatus {

namespace {

using namespace relatorio;

constexpr const char* kFormatoData = "mm/dd/yyyy";

struct Coluna {
    const char* titulo;
    const char* campo;
    double esquerda;
    double largura;
    enum Tipo { Texto, Data, Valor } tipo = Texto;
};

// clang-format off
const std::vector<Coluna> kColunasSintetico = {
    {"O. Compra",    "ORDEM_COMPRA",       0, 24},
    {"Fornecedor",   "RAZAO_SOCIAL",      24, 42},
    {"Comprador",    "USUARIO_CRIACAO",   66, 18},
    {"Dt. Emissão",  "DATA_EMISSAO",      84, 18, Coluna::Data},
    {"P. Entrega",   "PREVISAO_ENTREGA", 102, 17, Coluna::Data},
    {"Entregue",     "ENVIADA",          119, 14},
    {"Situação",     "SITUACAO",         133, 18},
    {"SubTotal",     "SUBTOTAL",         151, 18, Coluna::Valor},
    {"Frete",        "VALOR_FRETE",      169, 15, Coluna::Valor},
    {"Imposto",      "VALOR_IPI",        184, 15, Coluna::Valor},
    {"Descontos",    "VALOR_DESCONTO",   199, 17, Coluna::Valor},
    {"Acréscimos",   "VALOR_ACRESCIMO",  216, 18, Coluna::Valor},
    {"Total",        "VALOR_TOTAL_ORDEM",234, 18, Coluna::Valor},
    {"Aprovado por", "NOMES",            254, 23},
};

const std::vector<Coluna> kColunasFornecedor = {
    {"O. Compra",       "ORDEM_COMPRA",                     0, 24},
    {"Comprador",       "USUARIO_CRIACAO",                 24, 18},
    {"Dt. Emissão",     "DATA_EMISSAO",                    42, 18, Coluna::Data},
    {"P. Entrega",      "PREVISAO_ENTREGA",                60, 17, Coluna::Data},
    {"Entregue",        "ENVIADA",                         77, 14},
    {"Prazo Pagamento", "DESC_CONDICAO_PAGAMENTO_COMPRA",  91, 30},
    {"Situação",        "SITUACAO",                       121, 18},
    {"SubTotal",        "SUBTOTAL",                       139, 18, Coluna::Valor},
    {"Frete",           "VALOR_FRETE",                    157, 15, Coluna::Valor},
    {"Imposto",         "VALOR_IPI",                      172, 15, Coluna::Valor},
    {"Descontos",       "VALOR_DESCONTO",                 187, 17, Coluna::Valor},
    {"Acréscimos",      "VALOR_ACRESCIMO",                204, 18, Coluna::Valor},
    {"Total",           "VALOR_TOTAL_ORDEM",              222, 18, Coluna::Valor},
    {"Aprovado por",    "NOMES",                          242, 35},
};
// clang-format on

class RelatorioSintetico : public RelatorioConsulta {
  public:
    RelatorioSintetico(const FontesRelatorio& fontes, bool porFornecedor)
        : colunas_(porFornecedor ? kColunasFornecedor : kColunasSintetico) {
        MontaMoldura(*this, porFornecedor ? "Análise Ordens de Compra - Sintético por Fornecedor"
                                          : "Análise Ordens de Compra - Sintético");
        report::DataBand& ordens = Report.Detail();
        ordens.SetSource(&fontes.ordens);
        ordens.SetHeight(report::Mm(kLinha));
        AntesDeImprimir(ordens, AntesDaOrdem);
        for (const Coluna& coluna : colunas_) {
            const std::string nome = std::string("DT_") + coluna.campo;
            if (coluna.tipo == Coluna::Valor)
                Valor(ordens, nome, coluna.campo, coluna.esquerda, 0, coluna.largura);
            else
                Campo(ordens, nome, coluna.campo, coluna.esquerda, 0, coluna.largura,
                      coluna.tipo == Coluna::Data ? kFormatoData : "");
        }

        titulos_ = &Report.AddBand(report::BandKind::Title, "ppTitleBand1");
        titulos_->SetHeight(report::Mm(kLinha + 2));
        Titulos(*titulos_, 1);

        empresa_ = &GrupoEmpresa(ordens, 2 * kLinha + 3);
        Titulos(empresa_->Header(), 1 + kLinha + 1);
        Totais(empresa_->Footer(), ordens, "Empresa", "Total por Empresa");

        if (porFornecedor) {
            report::Group& fornecedor = ordens.AddGroup("CODIGO_FORNECEDOR");
            report::Band& nome = fornecedor.Header();
            nome.SetHeight(report::Mm(kLinha + 1.5));
            Rotulo(nome, "LB_Fornecedor", 0, 1, 20, "Fornecedor:");
            Campo(nome, "DT_Fornecedor", "RAZAO_SOCIAL", 20, 1, 150).Font().bold = true;
            Totais(fornecedor.Footer(), ordens, "Fornecedor", "Total por Fonecedor");
        }

        report::Band& resumo = Report.AddBand(report::BandKind::Summary, "ppSummaryBand1");
        Totais(resumo, ordens, "Geral", porFornecedor ? "TOTAL" : "Total");
        situacoes_ = &resumo.AddSubDetail("ppRegionSituacoes");
        situacoes_->SetHeight(report::Mm(kLinha + 3));
        TotaisSituacao(*situacoes_, 2);
    }

    void Prepara(const Impressao& impressao) override {
        PreparaMoldura(*this, impressao);
        empresa_->Header().SetVisible(impressao.todasEmpresas);
        empresa_->Footer().SetVisible(impressao.todasEmpresas);
        titulos_->SetVisible(!impressao.todasEmpresas);
        situacoes_->SetVisible(impressao.todasSituacoes);
    }

  private:
    void Titulos(report::Band& banda, double topo) {
        const std::string prefixo = "LB_" + banda.Name() + "_";
        for (const Coluna& coluna : colunas_) {
            auto& titulo = Rotulo(banda, prefixo + coluna.campo, coluna.esquerda, topo,
                                  coluna.largura, coluna.titulo);
            if (coluna.tipo == Coluna::Valor)
                titulo.SetAlignment(report::HAlign::Right);
        }
        auto& linha = banda.Add<report::Line>(prefixo + "Linha");
        linha.SetBounds(0, report::Mm(topo + kLinha), report::Mm(kLargura), 1);
    }

    // The caption left of the amounts and the six sums under their columns.
    void Totais(report::Band& banda, report::DataBand& ordens, const std::string& nome,
                const std::string& rotulo) {
        banda.SetHeight(report::Mm(kLinha + 2));
        auto& linha = banda.Add<report::Line>("LN_Total" + nome);
        const double inicio = std::find_if(colunas_.begin(), colunas_.end(), [](const Coluna& c) {
                                  return c.tipo == Coluna::Valor;
                              })->esquerda;
        linha.SetBounds(report::Mm(inicio), report::Mm(0.5), report::Mm(kLargura - inicio), 1);
        Rotulo(banda, "LB_Total" + nome, inicio - 50, 1, 48, rotulo)
            .SetAlignment(report::HAlign::Right);
        for (const Coluna& coluna : colunas_) {
            if (coluna.tipo == Coluna::Valor)
                Soma(banda, "SM_" + nome + "_" + coluna.campo, ordens, coluna.campo,
                     coluna.esquerda, 1, coluna.largura);
        }
    }

    const std::vector<Coluna>& colunas_;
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
