// ValidaDistribuicao: an item of direct application is saved, or its window closed, only when
// its stored distribution adds up to its value; a stock item has none, so whatever it had is
// deleted.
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
// Deletes the item's distribution rows and commits.
void ExcluiDistribuicao(const data::Variant& idItemCompra);
// False after showing the difference.
bool ValidaDistribuicao(const ItemDistribuido& item);

}  // namespace directorders
