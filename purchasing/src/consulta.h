// The purchasing rules' reads and writes (the shell's bound statements) and their transactions.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "data/database.h"
#include "data/fields.h"
#include "data/query.h"
#include "data/variant.h"
#include "shell/zevra_query.h"

namespace purchasing {

using shell::Consulta;
using shell::Executa;
using shell::Parametros;

// Writes in the caller's transaction when one is open, else in a transaction of its own that
// it commits, so the writes stand or fall together.
void NaTransacao(data::TDatabase& database, const std::function<void()>& grava);
// The same on the module's connection.
void NaTransacao(const std::function<void()>& grava);

// The steps of one closing stage on the module's connection: a transaction is started unless
// one is open (or, without `inicia`, none is started), and whatever transaction is open at the
// end is committed, or rolled back on a failure, the caller's too.
void EmTransacao(const std::function<void()>& grava, bool inicia = true);

// A code field that holds no code: empty or 0.
bool SemCodigo(const data::TField& campo);

// A code written as the messages show it: a number without decimals, 0 when empty.
std::string Codigo(const data::Variant& valor);

}  // namespace purchasing
