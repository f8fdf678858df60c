/*
 * Builds a reusable lookup that makes a new query on each call and returns the first row's
 * description, or null when no row matches.
 */
#include "purchasing/common/descricao_consulta.h"

#include <utility>

#include "data/fields.h"
#include "shell/zevra_query.h"

namespace purchasing {

framework::CampoCodigo::Descricao DescricaoPorConsulta(std::string sql,
                                                       std::function<void(data::TQuery&)> liga) {
    return [sql = std::move(sql), liga = std::move(liga)](const data::Variant& codigo) {
        auto consulta = shell::NewQuery(sql);
        consulta->ParamByName("CODIGO").SetValue(codigo);
        // Runs before Open, so the statement's other parameters are bound in time.
        if (liga)
            liga(*consulta);
        consulta->Open();
        return consulta->IsEmpty() ? data::Variant::Null()
                                   : consulta->FieldByName("DESCRICAO").Value();
    };
}

}  // namespace purchasing
