#include "shell/zevra_query.h"

#include "shell/module_context.h"

namespace shell {

std::unique_ptr<data::TQuery> NewQuery(const std::string& sql) {
    auto query = std::make_unique<data::TQuery>();
    query->SetDatabaseName(Module().databaseName);
    query->SQL().SetText(sql);
    return query;
}

data::TQuery& AbreConsulta(std::unique_ptr<data::TQuery>& query, const std::string& sql) {
    auto opened = NewQuery(sql);
    opened->Open();
    query = std::move(opened);
    return *query;
}

}  // namespace shell
