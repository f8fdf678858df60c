// The rules and readings that several tabs of the parameter editor share: an active agent, a
// refused code, an account's cost objects.
#pragma once

#include <string>

#include "data/dataset.h"
#include "data/variant.h"

namespace materials {

inline constexpr const char* kAgenteInativoDevolucao =
    "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ";
inline constexpr const char* kAgenteInativoRessarcimento =
    "ATENÇÃO! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ";

// An agent whose entity is inactive: the error, then the abort.
void ConfereAgenteAtivo(const data::TDataSet& lido, const char* mensagem);

// A code refused by a rule of its own: the warning, then the abort that keeps the focus.
[[noreturn]] void RecusaComAviso(const std::string& mensagem);

// An account's cost centre flag and the cost objects linked to it; the one object with its
// description when exactly one is linked.
struct ObjetoCustoDaConta {
    double possuiCentroCusto = 0;
    double vinculados = 0;
    data::Variant codigo;
    data::Variant descricao;
};
// By the account's internal code; all zero or empty when there is no such account.
ObjetoCustoDaConta LeObjetoCustoDaConta(const data::Variant& codigoContaContabil);

// A lookup binds no values: its statement with the parameter (":EMPRESA") written in as the
// number given, wherever it stands.
std::string ComNumero(const std::string& sql, const char* parametro, const std::string& numero);

// The company code as an SQL number for a lookup statement; -1 (no account) when empty.
std::string NumeroSql(const data::Variant& valor);

}  // namespace materials
