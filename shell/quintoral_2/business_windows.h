// The business windows that the window exports create. TF_CotacaoCompra (the quotation list)
// and TF_Parametros_Materiais (the materials parameters list) are built by the purchasing
// and materials issues; until then each is a plain form with the window's name and caption,
// the quotation list with its caption in its translation table, so that the host's road and
// the language selection can be seen working.
#pragma once

#include "ui/form.h"

namespace quintoral_2 {

class TF_CotacaoCompra : public ui::TForm {
    UI_CLASS(TF_CotacaoCompra, ui::TForm)
  public:
    explicit TF_CotacaoCompra(ui::TComponent* owner);
};

class TF_Parametros_Materiais : public ui::TForm {
    UI_CLASS(TF_Parametros_Materiais, ui::TForm)
  public:
    explicit TF_Parametros_Materiais(ui::TComponent* owner);
};

// The instance made by the latest call of each export; never set back to null.
extern TF_CotacaoCompra* F_CotacaoCompra;
extern TF_Parametros_Materiais* F_Parametros_Materiais;

}  // namespace quintoral_2
