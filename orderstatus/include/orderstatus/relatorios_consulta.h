// The status window's three reports over its order list: "Analítico" (each order's block with
// its items and their requisitions), "Sintético" (a line per order) and "Sintético por
// Fornecedor" (the same grouped by supplier inside each company). They stand on the module's
// report frame (logo, title, the filters under it, user, print moment and page in the footer),
// landscape, and read the rows they are given, so they print without the window.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/relatorio_default.h"
#include "orderstatus/regras_filtro.h"
#include "report/row_source.h"

namespace orderstatus {

enum class TipoRelatorio { Analitico, Sintetico, SinteticoFornecedor };

// What the reports read: the order list; for the analytic report also the items of the order
// being printed and the requisitions of the item being printed, which the hooks read anew.
struct FontesRelatorio {
    report::RowSource& ordens;
    report::RowSource& itens;
    report::RowSource& solicitacoes;
};

// The filters as the window shows them, for the header's table.
struct TextosFiltros {
    std::string empresa;
    TipoPeriodo periodo = TipoPeriodo::Emissao;
    std::string dataInicial;
    std::string dataFinal;
    std::int64_t fornecedor = 0;
    std::string nomeFornecedor;
    std::string comprador;
    std::int64_t material = 0;
    std::string nomeMaterial;
    std::string anoOrdem;
    std::int64_t numeroOrdem = 0;
    Situacao situacao = Situacao::Aprovada;
};

// "Empresa:", the period by its kind, "Fornecedor:" ("0 - < Todos >"), "Comprador:",
// "Material:", "Ordem Compra:" ("2020 / 9101") and "Situação:".
std::vector<framework::ReportHeaderLine> LinhasCabecalho(const TextosFiltros& filtros);

// How a printing shows the search: the company group only for every company, the situation
// totals only for every situation.
struct Impressao {
    std::vector<framework::ReportHeaderLine> cabecalho;
    bool todasEmpresas = false;
    bool todasSituacoes = false;
    std::string usuario;
};

class RelatorioConsulta : public framework::TF_Relatorio_Default {
  public:
    // Run before each order's block or line, and before each item of the analytic report,
    // with the sources on that row: the window reads the order's items and the item's
    // requisitions there.
    std::function<void()> AntesDaOrdem;
    std::function<void()> AntesDoItem;

    virtual void Prepara(const Impressao& impressao) = 0;

  protected:
    RelatorioConsulta() = default;
    // The band runs the hook, when one is set, each time before it prints.
    static void AntesDeImprimir(report::Band& banda, const std::function<void()>& gancho) {
        banda.BeforePrint = [&gancho](report::Band&, bool&) {
            if (gancho)
                gancho();
        };
    }
};

std::unique_ptr<RelatorioConsulta> CriaRelatorio(TipoRelatorio tipo, const FontesRelatorio& fontes);

}  // namespace orderstatus
