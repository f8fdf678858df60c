// TF_IdentificacaoCreditoPagar, the suppliers' credits by supplier, period and situation:
// pending rows red, identified ones blue (the current one white while the
// grid has the focus), a detail window per credit and a report grouped by
// supplier and currency. It also holds the one credit that the quotation editor's credits
// dialog shows read-only (AbreCredito).
#pragma once

#include <memory>

#include "data/client_dataset.h"
#include "framework/entry_grid2.h"
#include "purchasing/credits/identificacao_credito_pagar_detalhe.h"
#include "purchasing/credits/identificacao_credito_pagar_form.h"
#include "purchasing/credits/identificacao_credito_pagar_relatorio.h"

namespace purchasing {

class TF_IdentificacaoCreditoPagar : public framework::TF_EntryGrid2,
                                     public TF_IdentificacaoCreditoPagarComponents {
    UI_CLASS(TF_IdentificacaoCreditoPagar, framework::TF_EntryGrid2)
  public:
    explicit TF_IdentificacaoCreditoPagar(ui::TComponent* owner);

    TF_IdentificacaoCreditoPagarDetalhe* F_IdentificacaoCreditoPagarDetalhe;

    // Opens the list on one credit alone, whatever its situation.
    void AbreCredito(double fornecedor, rtl::TDateTime data, double chave);
    // Runs the query with the panel's supplier, dates and situations.
    void Executa();
    // The report's totals per currency over the rows the list shows, and its header lines.
    std::unique_ptr<data::TQuery> AbreResumo() const;
    CabecalhoCreditos Cabecalho() const;

    void FormShow(ui::TObject* Sender) override;
    void B_AlteraClick(ui::TObject* Sender) override;
    void B_PrintClick(ui::TObject* Sender) override;

  private:
    void BuildComponents();
    void AtivaSituacoes(bool pendente, bool identificado);
    void Executar1Click(ui::TObject* Sender);
    void B_ExecutaClick(ui::TObject* Sender);
    void SituacaoClick(ui::TObject* Sender);
    void DBGrid_CreditoDblClick(ui::TObject* Sender);
    void DBGrid_CreditoGetRowStyle(ui::TObject* Sender, ui::TGridCellStyle& Style);
    std::string Situacao() const;
    void FornecedorDescreve(ui::TObject* Sender, const data::Variant& codigo, data::Variant& nome);

    data::TClientDataSet cdsFiltro_{"cdsFiltro"};
    // The key of the row the cursor is on, drawn in white while the grid has the focus.
    double creditoAtual_ = 0;
};

// The editable road: the credits list shown modally.
void MostraIdentificacaoCreditoPagar(ui::TComponent* owner);

}  // namespace purchasing
