// TF_CotacaoCompraHistorico, the extension history of one quotation that the quotation list
// shows: the caller binds ID_COTACAO_COMPRA, opens Q_Historico and shows the window modally.
#pragma once

#include "framework/single_form.h"
#include "purchasing/quotation/cotacao_compra_historico_form.h"

namespace purchasing {

class TF_CotacaoCompraHistorico : public framework::TF_Single_Form5,
                                  public TF_CotacaoCompraHistoricoComponents {
    UI_CLASS(TF_CotacaoCompraHistorico, framework::TF_Single_Form5)
  public:
    explicit TF_CotacaoCompraHistorico(ui::TComponent* owner);

  private:
    void BuildComponents();
};

}  // namespace purchasing
