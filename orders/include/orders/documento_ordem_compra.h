// The purchase-order document: one order per page group, rendered to the PDF that goes to a
// supplier or to the preview from which printed orders are printed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/query.h"
#include "report/dataset_rows.h"
#include "report/report.h"

namespace orders {

struct ChaveOrdem {
    double ano = 0;
    double numero = 0;
};

// Puts the orders under the IN-list key as "year/number" texts, so that orders of two years
// are all read.
void ListaOrdens(int chave, const std::vector<ChaveOrdem>& ordens);

class DocumentoOrdemCompra {
  public:
    // The approved items of the orders under the key; numero 0 reads all of them, any other
    // only that order of the year (which must also be under the key). The labels are in the
    // module's active language.
    DocumentoOrdemCompra(int chave, double ano, double numero);
    ~DocumentoOrdemCompra();

    bool Vazio() const;
    // "D" shows the instalments by due date, anything else by days.
    void EscolhePrazoPagamento(const std::string& imprimePrazo);
    // The first row's IMPRIME_PRAZO_PGTO_OC.
    std::string ImprimePrazoPagamento() const;
    // Called once for each order whose header has been rendered in the final pass.
    std::function<void(double ano, double numero)> AtualizarOrdemCompra;

    report::Report& Report() { return report_; }
    void ExportaPdf(const std::string& caminho);

  private:
    void Monta();
    void MontaCabecalho(report::Band& cabecalho);
    void MontaTitulos(report::Band& titulos);
    void MontaItens(report::DataBand& detalhe);
    void MontaRodape(report::Band& rodape);
    void MontaRodapePagina(report::Band& pe);
    // The label in the user's language.
    std::string T(const std::string& portugues) const;

    std::unique_ptr<data::TQuery> relatorio_;
    std::unique_ptr<data::TQuery> solicitacao_;
    std::unique_ptr<report::DataSetRows> linhas_;
    std::unique_ptr<report::DataSetRows> linhasSolicitacao_;
    report::Report report_;
    int idioma_ = 1;
    bool porData_ = true;
    int contagem_ = 0;
};

}  // namespace orders
