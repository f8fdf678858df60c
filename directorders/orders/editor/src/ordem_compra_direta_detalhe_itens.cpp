// The item buttons (and the items grid's menu and double click): the item editor opens on the
// items dataset, with a new order saved first so that it exists before its first item.
#include "order_editor/ordem_compra_direta_detalhe.h"

#include "ui/dialogs.h"

namespace directorders {

void TF_OrdemCompraDiretaDetalhe::OperaItem(ui::TSpeedButton& botao,
                                            const std::function<void()>& operacao) {
    if (!botao.Enabled())
        return;
    try {
        GravaCabecalho();
        operacao();
    } catch (...) {
        AtualizaTotais();
        throw;
    }
    AtualizaTotais();
}

void TF_OrdemCompraDiretaDetalhe::B_AdicionaClick(ui::TObject*) {
    OperaItem(*B_Adiciona, [this] { F_OrdemCompraDiretaDetalheItem->NovoRegistro(*Q_ItemCompra); });
}

// An order without items has none to change or delete.
void TF_OrdemCompraDiretaDetalhe::B_AlteraClick(ui::TObject*) {
    OperaItem(*B_Altera, [this] {
        if (!Q_ItemCompra->IsEmpty())
            F_OrdemCompraDiretaDetalheItem->AlteraRegistro(*Q_ItemCompra);
    });
}

void TF_OrdemCompraDiretaDetalhe::B_ExcluiClick(ui::TObject*) {
    OperaItem(*B_Exclui, [this] {
        if (!Q_ItemCompra->IsEmpty())
            F_OrdemCompraDiretaDetalheItem->ExcluiRegistro(*Q_ItemCompra, true, ui::mrNone);
    });
}

}  // namespace directorders
