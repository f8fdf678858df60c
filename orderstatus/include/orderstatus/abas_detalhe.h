// The status window's detail tabs and what each reads when the selected order changes or the
// user switches to it: only the active tab's lists are read, each closed and opened again so
// that it takes its parameters anew.
#pragma once

#include <vector>

namespace orderstatus {

// In the page control's order.
enum class AbaDetalhe { Itens, Solicitacoes, Cotacao, NotaEntrada, Aprovacao, Divergencias };

enum class ListaDetalhe {
    Itens,
    Solicitacoes,
    Cotacao,
    NotasEntrada,
    ItensNotaEntrada,
    Aprovacao,
    Divergencias
};

enum class MotivoAbertura { TrocaDeOrdem, TrocaDeAba };

// The lists to read again, in order. The requisitions of a tab switch follow the item the user
// chose on the items tab; otherwise the requisitions and the bids are those of the first item.
std::vector<ListaDetalhe> ListasAReabrir(AbaDetalhe aba, MotivoAbertura motivo);

}  // namespace orderstatus
