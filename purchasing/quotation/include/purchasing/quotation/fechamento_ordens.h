// The purchase orders of a process as the closing window read them when it opened: each
// order's supplier, total, approval and sending, its instalments and the process's situation.
// Every write of the window reads them again inside its transaction and compares, so a window
// left open while another buyer undid and closed the purchase again, released it or had it
// approved never releases, undoes or changes instalments of orders it does not show.
#pragma once

#include <string>
#include <vector>

#include "data/variant.h"

namespace purchasing {

class OrdensFechamento {
  public:
    OrdensFechamento() = default;
    // Reads the orders of the process now.
    OrdensFechamento(data::Variant anoProcesso, data::Variant numeroProcesso);

    // True when the orders read now differ from those read before.
    bool Mudaram() const;

  private:
    std::vector<std::string> Le() const;

    data::Variant ano_;
    data::Variant numero_;
    std::vector<std::string> lidas_;
};

// What the window says when they differ.
inline constexpr const char* kOrdensMudaram =
    "As ordens de compra deste processo foram alteradas por outro usuário depois que esta tela "
    "foi aberta! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua "
    "tela! ";

}  // namespace purchasing
