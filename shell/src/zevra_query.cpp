/*
 * Creates queries tied to the module's database name and covers the usual ways to run them.
 * NewQuery only prepares; the other helpers bind values by name and then open or execute.
 */
#include "shell/zevra_query.h"

#include "shell/module_context.h"
#include "ui/data_components.h"

namespace shell {

std::unique_ptr<data::TQuery> NewQuery(const std::string& sql) {
    auto query = std::make_unique<data::TQuery>();
    query->SetDatabaseName(Module().databaseName);
    query->SQL().SetText(sql);
    return query;
}

// Opens the new query before replacing the old one, so a failing statement leaves the caller's
// query as it was.
data::TQuery& AbreConsulta(std::unique_ptr<data::TQuery>& query, const std::string& sql) {
    auto opened = NewQuery(sql);
    opened->Open();
    query = std::move(opened);
    return *query;
}

std::unique_ptr<data::TQuery> Consulta(const std::string& sql, Parametros parametros) {
    std::unique_ptr<data::TQuery> query = NewQuery(sql);
    for (const auto& [nome, valor] : parametros)
        query->ParamByName(nome).SetValue(valor);
    query->Open();
    return query;
}

std::int64_t Executa(const std::string& sql, Parametros parametros) {
    std::unique_ptr<data::TQuery> query = NewQuery(sql);
    for (const auto& [nome, valor] : parametros)
        query->ParamByName(nome).SetValue(valor);
    query->ExecSQL();
    return query->RowsAffected();
}

// The module context decides whether a value travels as text or with its own type.
void BindValue(data::TParam& param, const data::Variant& value) {
    if (Module().valueBinding == ValueBinding::AsText)
        param.SetAsString(value.ToString());
    else
        param.SetValue(value);
}

// Looks at direct components only and fills in just empty database names, so a query that names
// its own database keeps it.
void ConnectToModule(ui::TComponent& window) {
    for (int i = 0; i < window.ComponentCount(); ++i) {
        auto* query = dynamic_cast<ui::TQuery*>(window.Components(i));
        if (query != nullptr && query->DatabaseName().empty()) {
            query->SetDatabaseName(Module().databaseName);
        }
    }
}

}  // namespace shell
