// Closing a direct order and reopening it, in the database. Who may approve an order alone:
// every item of it, not only the one the grid shows, must be within the user's authority. An
// item whose family and group have a special rule of the company needs the user among that
// rule's users (its first rule, by sequence) and a limit of at least the order's total; the
// company's ordinary tiers are not asked for it. Any other item needs one of the company's
// tiers with the user and such a limit. An active approver of the purchase orders' workflow
// (base table 2) approves alone whatever the rules. The approval and the reopening are blocks
// that commit on their own.
#pragma once

#include <string>

#include "data/variant.h"

namespace directorders {

struct PedidoAprovacao {
    std::string usuario;
    data::Variant empresa;
    data::Variant valorTotal;
    data::Variant anoOrdemCompra;
    data::Variant numeroOrdemCompra;
};

bool PossuiAlcada(const PedidoAprovacao& pedido);

// The order has at least one stored item.
bool PossuiItens(const data::Variant& anoOrdemCompra, const data::Variant& numeroOrdemCompra);

// The order and its items approved by the user at the server's time and the order marked sent
// (an item of quantity 0 stays unapproved, APROVADO 0).
void AprovaOrdem(const data::Variant& sequencialOrdemCompra, const std::string& usuario);

// Every approval of the order and of its items taken back, and the sent mark.
void ReabreOrdem(const data::Variant& sequencialOrdemCompra);

}  // namespace directorders
