// An item's financial distribution as the item editor holds it: its rows (Q_Distrib, written
// one by one to ZEVRA_MAT.ITEM_COMPRA_CUSTO by their own key) and their totals
// (Q_TotalDistrib: what is distributed and what is left of the item's stored value), with the
// rows' events: a new row's identity and item, the value its editing began with, and the rules
// before each post.
#pragma once

#include <functional>

#include "data/query.h"
#include "directorders/orders/editor/regras_distribuicao.h"

namespace directorders {

class DistribuicaoDoItem {
  public:
    // The context is asked for at each post.
    DistribuicaoDoItem(data::TQuery& distrib, data::TQuery& totalDistrib,
                       std::function<ContextoDistribuicao()> contexto);

    // The item's rows, read again.
    void Abre(const data::Variant& idItemCompra);
    // AtualizaTotalDistribuicao: the totals of the stored rows, read again.
    void AtualizaTotal();

    data::TQuery& Linhas() const { return distrib_; }
    data::TQuery& Total() const { return total_; }
    double ValorAntigo() const { return valorAntigo_; }

  private:
    data::TQuery& distrib_;
    data::TQuery& total_;
    std::function<ContextoDistribuicao()> contexto_;
    // Valor_Antigo_Distrib.
    double valorAntigo_ = 0;
};

}  // namespace directorders
