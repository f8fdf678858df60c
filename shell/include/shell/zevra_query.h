// Every database routine of the library asks its one question on a fresh query of the
// module's connection ("Data_Base" in Quintoral_2; module_context.h) and frees
// the query before it returns, so nothing is cached and each statement sees the session's
// current company and the caller's uncommitted changes.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "data/params.h"
#include "data/query.h"
#include "data/variant.h"
#include "ui/component.h"

namespace shell {

// A closed query on the module's connection holding the statement; a line break in it starts a new
// SQL line.
std::unique_ptr<data::TQuery> NewQuery(const std::string& sql);

// Creates a query on the module's connection with the caller's statement, opens it and stores it in
// query (freeing the one held before); the caller frees it. When the open fails, query keeps
// what it held.
data::TQuery& AbreConsulta(std::unique_ptr<data::TQuery>& query, const std::string& sql);

using Parametros = std::initializer_list<std::pair<const char*, data::Variant>>;

// The statement with its bound values on a fresh query of the module's connection, open on its
// first row.
std::unique_ptr<data::TQuery> Consulta(const std::string& sql, Parametros parametros);
// A write on a fresh query; the rows it touched.
std::int64_t Executa(const std::string& sql, Parametros parametros);

// Binds a value of the caller as the module's profile says (module_context.h): as its text in
// the module's format, which the server converts to the column's type (the date 18/12/2026 as
// "18/12/2026"), or with its own type.
void BindValue(data::TParam& param, const data::Variant& value);

// Puts every query the window owns that names no database on the module's connection: a form
// file leaves the name to the module that runs the window ("Data_Base" in Quintoral_2).
void ConnectToModule(ui::TComponent& window);

}  // namespace shell
