/*
 * Looks up a supplier's approval in force and the approval entry for one material type, answering
 * with special values where there is nothing to look up or find.
 */
#include "purchasing/quotation/brc_rastreabilidade.h"

#include "purchasing/common/consulta.h"
#include "purchasing/quotation/statements.h"

namespace purchasing {

namespace sql = quotation::statements;

int VerificaHologBRCFornecedor(double codigoFornecedor) {
    // A zero or negative code is answered with -1 and no query, which keeps it apart from a
    // looked-up id.
    if (codigoFornecedor <= 0) {
        return -1;
    }
    const auto vigente =
        Consulta(sql::HomologacaoVigente, {{"CODIGO_FORNECEDOR", codigoFornecedor}});
    return vigente->FieldByName("ID_HOMOLOG_FORNECEDOR").AsInteger();
}

TipoMaterialHomologBRC ConsultaTipoMaterialHomologBRC(double idHomologFornecedor,
                                                      double idTipoMaterialBrc) {
    const auto entrada =
        Consulta(sql::HomologacaoDoTipoMaterial, {{"ID_HOMOLOG_FORNECEDOR", idHomologFornecedor},
                                                  {"ID_TIPO_MATERIAL_BRC", idTipoMaterialBrc}});
    // Three nulls stand for no entry, so callers test a member for null before using it.
    if (entrada->IsEmpty()) {
        return {data::Variant::Null(), data::Variant::Null(), data::Variant::Null()};
    }
    return {entrada->FieldByName("CODIGO_FORNECEDOR").Value(),
            entrada->FieldByName("RAZAO_SOCIAL").Value(),
            entrada->FieldByName("ID_HOMOLOG_FORNEC_MATERIAL").Value()};
}

}  // namespace purchasing
