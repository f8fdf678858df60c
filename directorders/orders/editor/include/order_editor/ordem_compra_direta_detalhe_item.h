// The item editor "Detalhes Itens Compra Direta" that the order editor opens on its items
// dataset (NovoRegistro, AlteraRegistro, ExcluiRegistro). It is the record editor base so far:
// the item's controls and rules come with their own change.
#pragma once

#include "framework/detail_grid_xe.h"
#include "order_editor/ordem_compra_direta_detalhe_item_form.h"

namespace directorders {

class TF_OrdemCompraDiretaDetalheItem : public framework::TCF_DetailGridXE,
                                        public TF_OrdemCompraDiretaDetalheItemComponents {
    UI_CLASS(TF_OrdemCompraDiretaDetalheItem, framework::TCF_DetailGridXE)
  public:
    explicit TF_OrdemCompraDiretaDetalheItem(ui::TComponent* owner);

  private:
    void BuildComponents();
};

}  // namespace directorders
