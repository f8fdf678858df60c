// The item editor's group "Distribuição Financeira": shown for an item of direct application,
// with the item's distribution rows; the window keeps its height as made with it and loses the
// group's height without it, however often the application is left. No pending event is run
// here: during the opening it would reach the controls before they follow the order's state.
#include "data/fields.h"
#include "order_editor/ordem_compra_direta_detalhe_item.h"

namespace directorders {

void TF_OrdemCompraDiretaDetalheItem::AjustaDistribuicao() {
    const bool direta = rgAplicacao->ItemIndex() == 1;
    if (direta) {
        Q_Distrib->Close();
        Q_Distrib->ParamByName("ID_ITEM_COMPRA")
            .SetValue(Item().FieldByName("ID_ITEM_COMPRA").Value());
        Q_Distrib->Open();
    }
    gbDistribuicao->SetVisible(direta);
    SetHeight(direta ? tamanhoOriginalTela
                     : tamanhoOriginalTela - tamanhoOriginalGrupoDistribuicao);
}

// Until the distribution's rows are kept, every item passes.
bool TF_OrdemCompraDiretaDetalheItem::ValidaDistribuicao() {
    return true;
}

void TF_OrdemCompraDiretaDetalheItem::FormCloseQuery(ui::TObject*, bool& CanClose) {
    CanClose = vNaoValidarDistribuicao || ValidaDistribuicao();
}

void TF_OrdemCompraDiretaDetalheItem::rgAplicacaoExit(ui::TObject*) {
    AjustaDistribuicao();
}

}  // namespace directorders
