// The contact data of a participant's supplier written where the entity keeps them: the
// entity itself and each of its registers (client, agent, supplier, carrier, employee).
#pragma once

#include "data/dataset.h"

namespace purchasing {

// One block on the module's connection, in the caller's transaction, from the supplier row
// (ID_ENTIDADE, RAZAO_SOCIAL, NOME_FANTASIA, FONE, FAX, E_MAIL, NOME_VENDEDOR).
void AtualizaEntidadeFornecedor(const data::TDataSet& fornecedor);

}  // namespace purchasing
