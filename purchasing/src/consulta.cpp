// The purchasing rules' transactions and code helpers.
#include "consulta.h"

#include <cmath>

#include "rtl/exceptions.h"
#include "shell/module_context.h"
#include "shell/zevra_query.h"

namespace purchasing {

void NaTransacao(data::TDatabase& database, const std::function<void()>& grava) {
    // Decided once, before grava runs: only the call that started the transaction may end it.
    const bool propria = !database.InTransaction();
    if (propria)
        database.StartTransaction();
    try {
        grava();
        if (propria)
            database.Commit();
    } catch (...) {
        // In a caller's transaction nothing is undone here; the exception goes on, and the
        // rollback is left to the caller.
        if (propria)
            database.Rollback();
        throw;
    }
}

namespace {

data::TDatabase& BancoDoModulo() {
    data::TDatabase* database = data::TDatabase::Find(shell::Module().databaseName);
    if (database == nullptr)
        throw rtl::Exception("Conexão " + shell::Module().databaseName + " não encontrada.");
    return *database;
}

}  // namespace

void NaTransacao(const std::function<void()>& grava) {
    NaTransacao(BancoDoModulo(), grava);
}

void EmTransacao(const std::function<void()>& grava, bool inicia) {
    data::TDatabase& database = BancoDoModulo();
    if (inicia && !database.InTransaction())
        database.StartTransaction();
    try {
        grava();
        // Asked again instead of remembered, because grava may have opened or ended a transaction
        // itself.
        if (database.InTransaction())
            database.Commit();
    } catch (...) {
        if (database.InTransaction())
            database.Rollback();
        throw;
    }
}

bool SemCodigo(const data::TField& campo) {
    // The comparison is on the text, so "0" counts as no code but "00" does not.
    return campo.IsNull() || campo.AsString().empty() || campo.AsString() == "0";
}

std::string Codigo(const data::Variant& valor) {
    if (data::VarIsClear(valor))
        return "0";
    // Rounds to the nearest whole number, halves away from zero: 12.5 becomes "13".
    return std::to_string(std::llround(valor.ToDouble()));
}

}  // namespace purchasing
