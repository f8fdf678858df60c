// The cost object of a distribution row: the check when its field is left, which only warns
// (an unknown or inactive cost object), and the lookup's list.
#pragma once

#include <string>

#include "data/variant.h"
#include "directorders/orders/editor/conta_contabil_distribuicao.h"

namespace directorders {

struct ObjetoCusto {
    enum class Situacao { NaoEncontrado, Inativo, Ativo };
    Situacao situacao = Situacao::NaoEncontrado;
    data::Variant descricao;
};

ObjetoCusto LeObjetoCusto(const data::Variant& codigo);
// The warning of an unknown or inactive cost object, in its box; none for an active one.
void AvisaObjetoCusto(const ObjetoCusto& objeto);

// The lookup: the active cost objects the account allows when it allows more than one
// (columns "Objeto Custo" and "Descrição"), otherwise every active one by code (columns
// "Código" and "Descrição"). Null: no account to restrict it.
std::string PesquisaObjetoCustoSql(const ContaDaDistribuicao* conta);

}  // namespace directorders
