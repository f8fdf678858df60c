// A code field's description read by a statement of the window's own: the code is bound as
// :CODIGO (and liga binds whatever else the statement names), the column DESCRICAO is read.
#pragma once

#include <functional>
#include <string>

#include "framework/campo_codigo.h"

namespace purchasing {

framework::CampoCodigo::Descricao DescricaoPorConsulta(
    std::string sql, std::function<void(data::TQuery&)> liga = {});

}  // namespace purchasing
