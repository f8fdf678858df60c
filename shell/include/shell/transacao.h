// Writes that stand or fall together, on a connection or on the module's own. Two ways, as the
// callers need them: NaTransacao joins a transaction the caller has open and leaves it open;
// EmTransacao ends whatever transaction is open when the writes are done.
#pragma once

#include <functional>

#include "data/database.h"

namespace shell {

// The module's connection (Module().databaseName); raises when it is not registered.
data::TDatabase& BancoDoModulo();

// Writes in the caller's transaction when one is open, else in one of its own that it commits,
// or rolls back on a failure.
void NaTransacao(data::TDatabase& database, const std::function<void()>& grava);
void NaTransacao(const std::function<void()>& grava);

// Writes that end the transaction: one is started unless one is open (or, without `inicia`,
// none is started), and whatever transaction is open at the end is committed, or rolled back
// on a failure, the caller's too.
void EmTransacao(data::TDatabase& database, const std::function<void()>& grava, bool inicia = true);
void EmTransacao(const std::function<void()>& grava, bool inicia = true);

}  // namespace shell
