// What the item editor reads of the order its items belong to; the order editor implements it.
#pragma once

namespace data {
class TDataSet;
}

namespace directorders {

class OrdemDoItem {
  public:
    virtual ~OrdemDoItem() = default;

    // False for a closed order, whose items are only looked at.
    virtual bool PermiteAlteracao() const = 0;
    // The order's row: its category's APLICACAO ("A" lets each item choose, "E" stock, any
    // other direct application) and CODIGO_EMPRESA among its columns.
    virtual data::TDataSet& CabecalhoDaOrdem() const = 0;
    // Inside the transaction of a write of the order's items: raises when another session has
    // moved the order's situation since the editor opened it (situacao_gravada.h).
    virtual void ConfereSituacao() const = 0;
};

}  // namespace directorders
