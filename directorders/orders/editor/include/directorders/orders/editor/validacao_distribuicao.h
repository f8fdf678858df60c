// ValidaDistribuicao: an item of direct application is saved, or its window closed, only when
// its stored distribution adds up to its value; a stock item has none, so whatever it had is
// deleted. An order is closed only when every such item's stored distribution adds up, as a
// program ended between an item's rows (they are written one by one) leaves it half made.
#pragma once

#include <optional>
#include <string>

#include "data/variant.h"

namespace directorders {

struct ItemDistribuido {
    data::Variant idItemCompra;
    double valorTotal = 0;
    // "Aplicação Direta" chosen in the item editor.
    bool aplicacaoDireta = false;
    // The order may change (a closed order's item is only looked at).
    bool permiteAlteracao = false;
};

// The difference's message, or none when the stored rows add up to the value, both to the cent.
std::optional<std::string> DivergenciaDaDistribuicao(const data::Variant& idItemCompra,
                                                     double valorTotal);
// Closing: the first item of direct application of the order (by its identity) whose stored
// rows do not add up to its stored value, DivergenciaDaDistribuicao's message headed by
// "OPERAÇÃO NÃO PERMITIDA! Item <material> - <name>: "; none when every one adds up.
std::optional<std::string> DistribuicaoDivergenteDaOrdem(const data::Variant& ano,
                                                         const data::Variant& numero);
// Deletes the item's distribution rows and commits.
void ExcluiDistribuicao(const data::Variant& idItemCompra);
// False after showing the difference.
bool ValidaDistribuicao(const ItemDistribuido& item);

}  // namespace directorders
