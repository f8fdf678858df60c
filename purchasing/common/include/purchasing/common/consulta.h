// A read of the purchasing rules: one statement with its bound values on a fresh query of the
// module's connection, open on its first row.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "data/fields.h"
#include "data/query.h"
#include "data/variant.h"

namespace purchasing {

using Parametros = std::initializer_list<std::pair<const char*, data::Variant>>;

std::unique_ptr<data::TQuery> Consulta(const std::string& sql, Parametros parametros);

// A write of the purchasing rules on a fresh query; the rows it touched.
std::int64_t Executa(const std::string& sql, Parametros parametros);

// A code field that holds no code: empty or 0.
bool SemCodigo(const data::TField& campo);

// A code written as the messages show it: a number without decimals, 0 when empty.
std::string Codigo(const data::Variant& valor);

}  // namespace purchasing
