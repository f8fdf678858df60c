// The materials an item of a direct order may take: active ones whose family and group exist.
// An item of direct application takes only materials bought directly ("DI") or either way
// ("AM"), of a family and group the session's user may buy directly (GRUPO_USUARIO).
#pragma once

#include <optional>
#include <string>

#include "data/variant.h"

namespace directorders {

// The lookup's statement: code, name and unit, by name.
std::string PesquisaMateriais(bool aplicacaoDireta);

struct MaterialDoItem {
    std::string nome;
    std::string unidade;
    // 0 and "-" for an untraced material.
    int idTipoMaterialBrc = 0;
    std::string descricaoTipoMaterialBrc;
};

// The material the code names among those the item may take; none when there is no such one.
std::optional<MaterialDoItem> LeMaterial(const data::Variant& codigo, bool aplicacaoDireta);

}  // namespace directorders
