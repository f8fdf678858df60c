// The BRC traceability rules of the quotation editor: a supplier's current homologation says
// which material types it may supply. The participant panels, the pickers and the winner check
// call them; the item mix is the request picker's rule (solicitacao_cotacao.h).
#pragma once

#include "data/variant.h"

namespace purchasing {

// The supplier's current homologation (ZEVRA_MAT.V_BRC_HOMOLOGACAO_VIGENTE, the rule every
// BRC check shares): its id when the latest one is in force, 0 when it is
// not or there is none, -1 for a supplier code not above 0.
int VerificaHologBRCFornecedor(double codigoFornecedor);

// The homologation's entry for a material type, with its supplier.
struct TipoMaterialHomologBRC {
    data::Variant codigoFornecedor;
    data::Variant razaoSocial;
    data::Variant idHomologFornecMaterial;  // Null when the homologation does not cover the type
};
TipoMaterialHomologBRC ConsultaTipoMaterialHomologBRC(double idHomologFornecedor,
                                                      double idTipoMaterialBrc);

}  // namespace purchasing
