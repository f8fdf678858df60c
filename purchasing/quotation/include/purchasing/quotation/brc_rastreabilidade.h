// The BRC traceability rules of the quotation editor: a process is either wholly traced or
// wholly untraced, and a supplier's current homologation says which material types it may
// supply. The pivot, the participant panels, the pickers and the winner check call them.
#pragma once

#include <string>

#include "data/variant.h"

namespace purchasing {

// The refusal of an item row that would mix traced and untraced items, empty when it may be
// posted. itensRastreados is the editor's count: -1 when the rule does not apply.
std::string MensagemMisturaBRC(bool utilizaNormativa, int itensRastreados,
                               const data::Variant& idTipoMaterialBrc);
// Shows the refusal as an error and abandons the post.
void ValidaMaterialBRC(bool utilizaNormativa, int itensRastreados,
                       const data::Variant& idTipoMaterialBrc);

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
