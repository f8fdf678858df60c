#include "order_editor/ordem_compra_direta_detalhe_item.h"

namespace directorders {

TF_OrdemCompraDiretaDetalheItem::TF_OrdemCompraDiretaDetalheItem(ui::TComponent* owner)
    : framework::TCF_DetailGridXE(owner) {
    BuildComponents();
}

}  // namespace directorders
