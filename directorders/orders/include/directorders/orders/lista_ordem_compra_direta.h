// What the order editor (and the item windows it opens) take from the order list: the list's
// query, whose current row the editor edits in place and saves through the list's checks; the
// company chosen in the list (the current row of its company list: CODIGO_EMPRESA,
// RAZAO_SOCIAL, CODIGO_INDICE); the company's materials parameters, which the editor opens for
// that company; and the list read again, for what only the view computes (the situation, the
// pending issues) after a closing or a reopening.
#pragma once

#include "data/query.h"

namespace directorders {

class ListaOrdemCompraDireta {
  public:
    virtual ~ListaOrdemCompraDireta() = default;
    virtual data::TQuery& Ordens() = 0;
    virtual data::TDataSet& Empresa() = 0;
    virtual data::TQuery& Parametros() = 0;
    // Runs the list's search again and finds the order it was on.
    virtual void Atualiza() = 0;
};

}  // namespace directorders
