// The quotation request document: one participant's request for prices over the materials of
// the purchase process, with empty boxes for the supplier to fill in. Two layouts over the one
// query Q_Proposta: ppReport1, previewed and printed, and ppReportMail, written to the PDF or
// spreadsheet file that goes with the e-mail.
#pragma once

#include <memory>
#include <string>

#include "data/query.h"
#include "report/dataset_rows.h"
#include "report/elements.h"
#include "report/report.h"

namespace purchasing {

class DocumentoProposta {
  public:
    // Both layouts, over the closed query, labelled in the session's language.
    DocumentoProposta();
    ~DocumentoProposta();
    DocumentoProposta(const DocumentoProposta&) = delete;
    DocumentoProposta& operator=(const DocumentoProposta&) = delete;

    // Opens Q_Proposta for one participant: one row per requested material, by product name.
    void Abre(double idCotacaoCompraFornecedor);
    bool Vazio() const;

    data::TQuery& Q_Proposta() { return *proposta_; }
    report::Report ppReport1;
    report::Report ppReportMail;

    // The e-mail layout without any dialog, overwriting the file.
    void ExportaPdf(const std::string& caminho);
    void ExportaPlanilha(const std::string& caminho);

  private:
    void Monta(report::Report& relatorio, bool impresso);
    // The company's logo, tried once for the document's life: a company without one prints
    // none, and no error stops the document.
    void CarregaLogotipo();
    std::string Traduz(const std::string& portugues) const;

    std::unique_ptr<data::TQuery> proposta_;
    std::unique_ptr<report::DataSetRows> linhas_;
    report::Image* ppImage1_ = nullptr;
    report::Image* ppImage2_ = nullptr;
    bool logoLido_ = false;
    int idioma_;
};

// An item's detail band: without an observation (blank once trimmed) the observation is hidden
// and the band is 0.3125 in high; with one the memo shows, 0.2815 in high, holding its lines.
void AjustaObservacao(report::Band& detalhe, report::Label& rotulo, report::Memo& memo,
                      const std::string& observacao);

}  // namespace purchasing
