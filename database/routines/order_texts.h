// The texts the order lists show of one purchase order: what it still waits for
// (PKG_COTACAO_COMPRA.BUSCA_PENDENCIAS_OC) and who approved it (USUARIOS_APROVA_ORDEM_COMPRA).
// People are shown by their employee's name, else by their user name.
#pragma once

#include <string>
#include <vector>

#include "db/session.h"

namespace database::orders {

// The SQL expression of the name the user in `userColumn` is shown by.
std::string shownName(const std::string& userColumn);

// The names of the users that the rows of `sql` name in their column USUARIO, each once, in
// the order of their column ORDEM, joined by ", "; empty when there are none.
std::string userNames(db::Session& session, const std::string& sql,
                      const std::vector<db::Value>& binds);

db::Value buscaPendenciasOc(db::Session& session, std::vector<db::Value>& args);

}  // namespace database::orders
