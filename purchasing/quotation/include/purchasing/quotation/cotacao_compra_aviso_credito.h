// The credits notice of a quotation participant's panel: shown while the supplier has
// credits without identification date; a click lists them read-only.
#pragma once

#include "data/dataset.h"
#include "ui/component.h"

namespace purchasing {

// The supplier's credits not yet identified.
int CreditosPendentes(double codigoFornecedor);

// The notice's click: the pending credits of the participant's supplier (CODIGO_FORNECEDOR).
void VerificarCreditos(ui::TComponent* owner, const data::TDataSet& participante);

}  // namespace purchasing
