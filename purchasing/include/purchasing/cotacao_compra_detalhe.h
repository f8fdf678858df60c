// TF_CotacaoCompraDetalhe, the record editor of one purchase process that the quotation list
// opens for every process. Until the editor is built it is the editor base with its caption:
// it inserts, saves and deletes the list's row through the base's protocol.
#pragma once

#include "framework/detail_grid2.h"

namespace purchasing {

class TF_CotacaoCompraDetalhe : public framework::TF_DetailGrid2 {
    UI_CLASS(TF_CotacaoCompraDetalhe, framework::TF_DetailGrid2)
  public:
    explicit TF_CotacaoCompraDetalhe(ui::TComponent* owner);
};

// The one editor, made with the list and released with it.
extern TF_CotacaoCompraDetalhe* F_CotacaoCompraDetalhe;

}  // namespace purchasing
