#include "directorders/orders/editor/material_item.h"

#include <memory>

#include "data/fields.h"
#include "shell/zevra_query.h"

namespace directorders {

namespace {

std::string Juncoes(bool aplicacaoDireta) {
    std::string sql =
        " FROM ZEVRA_MAT.MATERIAL M"
        " JOIN ZEVRA_MAT.FAMILIA F ON F.CODIGO_FAMILIA = M.CODIGO_FAMILIA"
        " JOIN ZEVRA_MAT.GRUPO G ON G.CODIGO_FAMILIA = M.CODIGO_FAMILIA"
        " AND G.CODIGO_GRUPO = M.CODIGO_GRUPO";
    if (aplicacaoDireta)
        sql +=
            " JOIN ZEVRA_MAT.GRUPO_USUARIO U ON U.CODIGO_FAMILIA = M.CODIGO_FAMILIA"
            " AND U.CODIGO_GRUPO = M.CODIGO_GRUPO AND U.USUARIO = USER"
            " AND U.PERMITE_COMPRA_DIRETA = 1";
    return sql;
}

std::string Condicoes(bool aplicacaoDireta) {
    return aplicacaoDireta ? " WHERE M.SITUACAO = 'D' AND M.FORMA_COMPRA IN ('DI', 'AM')"
                           : " WHERE M.SITUACAO = 'D'";
}

}  // namespace

std::string PesquisaMateriais(bool aplicacaoDireta) {
    return "SELECT M.CODIGO_MATERIAL \"Código\", M.NOME \"Descrição\", "
           "M.CODIGO_UNIDADE_MEDIDA \"Unidade Medida\"" +
           Juncoes(aplicacaoDireta) + Condicoes(aplicacaoDireta) + " ORDER BY M.NOME";
}

std::optional<MaterialDoItem> LeMaterial(const data::Variant& codigo, bool aplicacaoDireta) {
    const std::unique_ptr<data::TQuery> query = shell::NewQuery(
        "SELECT M.NOME, M.CODIGO_UNIDADE_MEDIDA, NVL(B.ID_TIPO_MATERIAL_BRC, 0) "
        "ID_TIPO_MATERIAL_BRC, NVL(B.DESCRICAO, '-') DESCRICAO_TIPO_MATERIAL_BRC" +
        Juncoes(aplicacaoDireta) +
        " LEFT JOIN ZEVRA_MAT.BRC_TIPO_MATERIAL B"
        " ON B.ID_TIPO_MATERIAL_BRC = M.ID_TIPO_MATERIAL_BRC" +
        Condicoes(aplicacaoDireta) + " AND M.CODIGO_MATERIAL = :CODIGO_MATERIAL");
    shell::BindValue(query->ParamByName("CODIGO_MATERIAL"), codigo);
    query->Open();
    if (query->IsEmpty())
        return std::nullopt;
    return MaterialDoItem{
        .nome = query->FieldByName("NOME").AsString(),
        .unidade = query->FieldByName("CODIGO_UNIDADE_MEDIDA").AsString(),
        .idTipoMaterialBrc = query->FieldByName("ID_TIPO_MATERIAL_BRC").AsInteger(),
        .descricaoTipoMaterialBrc = query->FieldByName("DESCRICAO_TIPO_MATERIAL_BRC").AsString(),
    };
}

}  // namespace directorders
