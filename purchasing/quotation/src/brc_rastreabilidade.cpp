/*
 * Answers whether a supplier holds a current BRC homologation and whether a given homologation
 * covers a type of material. The first lookup goes from supplier code to homologation id; the
 * second takes a homologation id and a material type and returns the supplier with the matching
 * material entry.
 */
#include "purchasing/quotation/brc_rastreabilidade.h"

#include "purchasing/common/consulta.h"

namespace purchasing {

// Returns -1 for a code that is not positive, 0 when the view has no row for the supplier, and
// otherwise the highest homologation id. MAX without GROUP BY yields one row even over nothing, so
// the field is read without an empty check.
int VerificaHologBRCFornecedor(double codigoFornecedor) {
    if (codigoFornecedor <= 0) {
        return -1;
    }
    const auto vigente = Consulta(
        "SELECT NVL(MAX(ID_HOMOLOG_FORNECEDOR), 0) ID_HOMOLOG_FORNECEDOR "
        "FROM ZEVRA_MAT.V_BRC_HOMOLOGACAO_VIGENTE WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR",
        {{"CODIGO_FORNECEDOR", codigoFornecedor}});
    return vigente->FieldByName("ID_HOMOLOG_FORNECEDOR").AsInteger();
}

// The left join tells two cases apart: a homologation that lacks the material type returns the
// supplier with a null third value, while an unknown homologation returns three nulls.
TipoMaterialHomologBRC ConsultaTipoMaterialHomologBRC(double idHomologFornecedor,
                                                      double idTipoMaterialBrc) {
    const auto entrada = Consulta(
        "SELECT F.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, HM.ID_HOMOLOG_FORNEC_MATERIAL "
        "FROM ZEVRA_MAT.BRC_HOMOLOG_FORNECEDOR H "
        "JOIN ZEVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = H.CODIGO_FORNECEDOR "
        "LEFT JOIN ZEVRA_MAT.BRC_HOMOLOG_FORNEC_MATERIAL HM "
        "ON HM.ID_HOMOLOG_FORNECEDOR = H.ID_HOMOLOG_FORNECEDOR "
        "AND HM.ID_TIPO_MATERIAL_BRC = :ID_TIPO_MATERIAL_BRC "
        "WHERE H.ID_HOMOLOG_FORNECEDOR = :ID_HOMOLOG_FORNECEDOR",
        {{"ID_HOMOLOG_FORNECEDOR", idHomologFornecedor},
         {"ID_TIPO_MATERIAL_BRC", idTipoMaterialBrc}});
    if (entrada->IsEmpty()) {
        return {data::Variant::Null(), data::Variant::Null(), data::Variant::Null()};
    }
    return {entrada->FieldByName("CODIGO_FORNECEDOR").Value(),
            entrada->FieldByName("RAZAO_SOCIAL").Value(),
            entrada->FieldByName("ID_HOMOLOG_FORNEC_MATERIAL").Value()};
}

}  // namespace purchasing
