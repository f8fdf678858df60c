#include "purchasing/quotation/brc_rastreabilidade.h"

#include "purchasing/common/consulta.h"
#include "purchasing/requests/solicitacao_compra_regras.h"

namespace purchasing {

namespace {

constexpr const char* kRastreadoSemTipo =
    "ATENÇÃO! Já existe(m) item(s) rastreado(s) e não é permitido inserir um item não rastreado. "
    "Por favor verifique.";
constexpr const char* kNaoRastreadoComTipo =
    "ATENÇÃO! Já existe(m) item(s) não rastreado(s) e não é permitido inserir um item rastreado. "
    "Por favor verifique.";

}  // namespace

std::string MensagemMisturaBRC(bool utilizaNormativa, int itensRastreados,
                               const data::Variant& idTipoMaterialBrc) {
    if (!utilizaNormativa) {
        return {};
    }
    const bool rastreado = !data::VarIsClear(idTipoMaterialBrc) && idTipoMaterialBrc.ToDouble() > 0;
    if (itensRastreados > 0 && !rastreado) {
        return kRastreadoSemTipo;
    }
    if (itensRastreados == 0 && rastreado) {
        return kNaoRastreadoComTipo;
    }
    return {};
}

void ValidaMaterialBRC(bool utilizaNormativa, int itensRastreados,
                       const data::Variant& idTipoMaterialBrc) {
    const std::string mensagem =
        MensagemMisturaBRC(utilizaNormativa, itensRastreados, idTipoMaterialBrc);
    if (!mensagem.empty()) {
        Recusa(mensagem);
    }
}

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
