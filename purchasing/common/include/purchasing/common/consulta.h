// The purchasing rules' reads and writes (the shell's bound statements) and their code helpers.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "data/fields.h"
#include "data/query.h"
#include "data/variant.h"
#include "shell/zevra_query.h"

namespace purchasing {

using shell::Consulta;
using shell::Executa;
using shell::Parametros;

// A code field that holds no code: empty or 0.
bool SemCodigo(const data::TField& campo);

// A code written as the messages show it: a number without decimals, 0 when empty.
std::string Codigo(const data::Variant& valor);

}  // namespace purchasing
