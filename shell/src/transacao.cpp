/*
 * Runs a piece of work inside a database transaction, rolling back and rethrowing when it fails.
 * The two families differ in who ends a transaction that was already open.
 */
#include "shell/transacao.h"

#include "rtl/exceptions.h"
#include "shell/module_context.h"

namespace shell {

data::TDatabase& BancoDoModulo() {
    data::TDatabase* banco = data::TDatabase::Find(Module().databaseName);
    if (banco == nullptr)
        throw rtl::Exception("Banco de dados " + Module().databaseName + " não encontrado");
    return *banco;
}

void NaTransacao(data::TDatabase& database, const std::function<void()>& grava) {
    // Only the call that started the transaction ends it, so nested calls join the outer one and
    // leave commit and rollback to it.
    const bool propria = !database.InTransaction();
    if (propria)
        database.StartTransaction();
    try {
        grava();
        if (propria)
            database.Commit();
    } catch (...) {
        if (propria)
            database.Rollback();
        throw;
    }
}

void NaTransacao(const std::function<void()>& grava) {
    NaTransacao(BancoDoModulo(), grava);
}

// Ends whatever transaction is open after the work, even one begun by the caller or inside grava.
// With inicia false it starts none itself.
void EmTransacao(data::TDatabase& database, const std::function<void()>& grava, bool inicia) {
    if (inicia && !database.InTransaction())
        database.StartTransaction();
    try {
        grava();
        if (database.InTransaction())
            database.Commit();
    } catch (...) {
        if (database.InTransaction())
            database.Rollback();
        throw;
    }
}

void EmTransacao(const std::function<void()>& grava, bool inicia) {
    EmTransacao(BancoDoModulo(), grava, inicia);
}

}  // namespace shell
