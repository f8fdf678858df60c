// The checks of every post of the list's row, its before-post: the editor's save, a mark, the
// sending window's situation. A new order whose year and number are taken moves on to the
// sequence's next free number. An order handed to the workflow passes as it is. Else, in this
// order: the category, the issue date, a forecast not before the issue date (the delivery
// term PRAZO_ENTREGA becomes the whole days from now to the forecast) and a delivery place
// that exists. A refusal shows its message as an error box and aborts the post silently.
//
// A post that changes none of the order's written columns (only the marks or the situation
// text, which the list keeps for itself) writes nothing, so it is not checked and changes
// nothing else either.
#pragma once

#include "data/dataset.h"

namespace directorders {

void VerificaAntesDeGravar(data::TDataSet& ordem);

// Whether the post writes to the order: a new row, or a written column (pfInUpdate) whose
// value is not the one read.
bool AlteraAOrdem(const data::TDataSet& ordem);

}  // namespace directorders
