// The colours of the purchase-request list and the situations they stand for, shown modally
// by the list's "&Legenda".
#pragma once

#include "framework/single_form.h"
#include "purchasing/requests/solicitacao_compra2_novo_legenda_form.h"

namespace purchasing {

class TF_Solicitacao_Compra2_Novo_Legenda : public framework::TF_Single_Form,
                                            public TF_Solicitacao_Compra2_Novo_LegendaComponents {
    UI_CLASS(TF_Solicitacao_Compra2_Novo_Legenda, framework::TF_Single_Form)
  public:
    explicit TF_Solicitacao_Compra2_Novo_Legenda(ui::TComponent* owner);

  private:
    void BuildComponents();
};

}  // namespace purchasing
