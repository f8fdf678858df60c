// The quotation editor as its closing window sees it: the process closed, its purchasing
// parameters and orders, and what the editor does again once the closing is undone.
#pragma once

#include "data/query.h"

namespace purchasing {

class EditorFechamento {
  public:
    // The list's row of the process, whose situation the closing window writes.
    virtual data::TQuery& Processo() = 0;
    virtual data::TQuery& Parametros() = 0;
    // The process's orders, as LeOrdensCompra last read them.
    virtual data::TQuery& OrdensCompra() = 0;
    virtual void MontarAbrirQueryMaterial() = 0;
    virtual void LeOrdensCompra() = 0;
    // The buttons once the closing window has undone the closing.
    virtual void AposDesfazerFechamento() = 0;

  protected:
    ~EditorFechamento() = default;
};

}  // namespace purchasing
