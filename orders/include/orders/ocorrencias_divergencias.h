// The divergence occurrences of an order's receipts and their log, as one frame that the
// direct order editor's tab "Ocorrências de Divergências" and the status window's tab of that
// name both show. The window says which order; the frame reads it on the module's connection
// and shows it read-only, each grid grouped by occurrence and then by its situation, every
// group expanded. Switching between its two tabs reads the one shown again.
#pragma once

#include "data/variant.h"
#include "orders/ocorrencias_divergencias_form.h"
#include "ui/panel.h"

namespace orders {

class TFrameOcorrenciasDivergencias : public ui::TPanel,
                                      public TFrameOcorrenciasDivergenciasComponents {
    UI_CLASS(TFrameOcorrenciasDivergencias, ui::TPanel)
  public:
    explicit TFrameOcorrenciasDivergencias(ui::TComponent* owner);

    // Reads both grids again for the order (year and number).
    void MostraOrdem(const data::Variant& ano, const data::Variant& numero);

  private:
    void BuildComponents();
    void Q_ItensOcorenciasAfterOpen(data::TDataSet& DataSet);
    void pgcOcorrenciasChange(ui::TObject* Sender);
    void AbreItens();
    void AbreHistorico();

    data::Variant ano_ = data::Variant::Null();
    data::Variant numero_ = data::Variant::Null();
};

}  // namespace orders
