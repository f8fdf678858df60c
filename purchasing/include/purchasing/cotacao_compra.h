// TF_CotacaoCompra, the quotation list that Ex_F_CotacaoCompra shows. Until it is built it is a
// plain form with the window's name and its caption in its translation table, so that the
// host's road and the language selection can be seen working.
#pragma once

#include "ui/form.h"

namespace purchasing {

class TF_CotacaoCompra : public ui::TForm {
    UI_CLASS(TF_CotacaoCompra, ui::TForm)
  public:
    explicit TF_CotacaoCompra(ui::TComponent* owner);
};

// The instance made by the latest call of the export; never set back to null.
extern TF_CotacaoCompra* F_CotacaoCompra;

}  // namespace purchasing
