// What the sending window takes from the order list that opens it: the orders marked there,
// which the list has written to the IN-list keys 20 and 21 before it opens the window, and the
// list's row of an order once it has gone to its supplier.
#pragma once

#include <vector>

#include "directorders/common/ordens_marcadas.h"

namespace directorders {

class ListaDeEnvio {
  public:
    virtual ~ListaDeEnvio() = default;
    // In the list's order.
    virtual std::vector<ChaveOrdem> OrdensMarcadas() const = 0;
    // The list shows the order as sent: "Aprovado" becomes "Aguardando Recebimento" in its
    // row, which writes nothing to the order.
    virtual void OrdemEnviada(const ChaveOrdem& ordem) = 0;
};

}  // namespace directorders
