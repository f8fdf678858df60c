// The material lookup and the material read share their joins and conditions: both are put
// together from the drawer's parts (statements/itens.sql).
#include "directorders/orders/editor/material_item.h"

#include <memory>

#include "data/fields.h"
#include "directorders/orders/editor/statements.h"
#include "shell/zevra_query.h"

namespace directorders {

namespace sql = orders::editor::statements;

namespace {

// The join to the user's groups is added only for direct application; stock orders are not
// narrowed by it. The flag must be the same here and in Condicoes, since joins and conditions are
// chosen as a pair.
std::string Juncoes(bool aplicacaoDireta) {
    return std::string(sql::MaterialDoGrupo) +
           (aplicacaoDireta ? sql::GrupoDoUsuarioCompraDireta : "");
}

const char* Condicoes(bool aplicacaoDireta) {
    return aplicacaoDireta ? sql::MaterialDisponivelCompraDireta : sql::MaterialDisponivel;
}

}  // namespace

// The parts follow the order of an SQL statement: columns, joins, conditions, ordering.
std::string PesquisaMateriais(bool aplicacaoDireta) {
    return sql::PesquisaMateriaisColunas + Juncoes(aplicacaoDireta) + Condicoes(aplicacaoDireta) +
           sql::MateriaisPorNome;
}

// Reads a typed code under the same availability conditions as the lookup, so a material that
// exists but is not available also gives nullopt. The caller cannot tell the two cases apart.
std::optional<MaterialDoItem> LeMaterial(const data::Variant& codigo, bool aplicacaoDireta) {
    // The type join must stand before the conditions, and the code's own condition closes the
    // text.
    const std::unique_ptr<data::TQuery> query =
        shell::NewQuery(sql::MaterialColunas + Juncoes(aplicacaoDireta) + sql::TipoMaterialBrc +
                        Condicoes(aplicacaoDireta) + sql::MaterialDoCodigo);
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
