// The ledger account behind a commitment under the unified chart of accounts (the account whose
// CONTA is the commitment's code, of the order's company or of a company it is a branch of) and
// what it leaves of a distribution row's cost object.
#pragma once

#include <string>

#include "data/variant.h"

namespace directorders {

struct ContaDaDistribuicao {
    bool encontrada = false;
    data::Variant codigoContaContabil;
    int possuiCentroCusto = 0;
    // How many cost objects the account allows.
    int possuiObjetoCusto = 0;
    // The allowed cost object when there is exactly one, else Null.
    data::Variant codigoObjetoCusto;
    data::Variant descricaoObjeto;
};

// What the account leaves of the cost-object field.
enum class ObjetoDaConta {
    Fixo,   // its single allowed cost object, not to be typed over
    Livre,  // any cost object
    Vazio,  // no cost centre (or no account): no cost object
};

ContaDaDistribuicao LeContaContabil(const data::Variant& codigoEmpenho, int empresa);
ObjetoDaConta ObjetoCustoDaConta(const ContaDaDistribuicao& conta);
// An active cost object among those the account allows.
bool ObjetoPermitidoNaConta(const ContaDaDistribuicao& conta, const data::Variant& codigoObjeto);

// The unified chart's conditions on a commitment E: active, financial, of a group of type "D"
// or "I" that is also the group of its leaf ledger account of the company (or of a company
// it is a branch of). The company is a bound parameter's name or a number.
std::string CondicaoContaUnificada(const std::string& empresa);
bool ContaValidaNoPlanoUnificado(const data::Variant& codigoEmpenho, int empresa);

}  // namespace directorders
