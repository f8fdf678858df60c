// Bound reads for the purchasing rules.
#include "purchasing/common/consulta.h"

#include <cmath>

#include "shell/zevra_query.h"

namespace purchasing {

std::unique_ptr<data::TQuery> Consulta(const std::string& sql, Parametros parametros) {
    std::unique_ptr<data::TQuery> query = shell::NewQuery(sql);
    for (const auto& [nome, valor] : parametros)
        query->ParamByName(nome).SetValue(valor);
    query->Open();
    return query;
}

std::int64_t Executa(const std::string& sql, Parametros parametros) {
    std::unique_ptr<data::TQuery> query = shell::NewQuery(sql);
    for (const auto& [nome, valor] : parametros)
        query->ParamByName(nome).SetValue(valor);
    query->ExecSQL();
    return query->RowsAffected();
}

bool SemCodigo(const data::TField& campo) {
    return campo.IsNull() || campo.AsString().empty() || campo.AsString() == "0";
}

std::string Codigo(const data::Variant& valor) {
    if (data::VarIsClear(valor))
        return "0";
    return std::to_string(std::llround(valor.ToDouble()));
}

}  // namespace purchasing
