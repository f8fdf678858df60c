// TF_CotacaoCompraUltimasCompras ("Detalhes"), an item of the quotation editor: its ten latest
// entry-invoice purchases with their unit values, its stock per warehouse, and the
// participants whose quoted quantity differs from the one to buy, whose justification it edits.
#pragma once

#include <string>

#include "framework/single_form.h"
#include "purchasing/quotation/cotacao_compra_ultimas_compras_form.h"

namespace purchasing {

// The editor's current item and process.
struct ItemCotacao {
    double codigoMaterial = 0;
    std::string nomeMaterial;
    double quantidadeSolicitacao = 0;
    std::string codigoUnidadeMedida;
    double anoProcesso = 0;
    double numeroProcesso = 0;
};

class TF_CotacaoCompraUltimasCompras : public framework::TF_Single_Form,
                                       public TF_CotacaoCompraUltimasComprasComponents {
    UI_CLASS(TF_CotacaoCompraUltimasCompras, framework::TF_Single_Form)
  public:
    explicit TF_CotacaoCompraUltimasCompras(ui::TComponent* owner);

    // Shows the item in the header and opens its three lists.
    void MostraItem(const ItemCotacao& item);

    // "Alterar Remessa": the justification of the current adjusted quantity, edited again.
    void btnAlterarRemessaClick(ui::TObject* Sender);

  private:
    void BuildComponents();

    ItemCotacao item_;
};

// The details button of the editor's item list: the window for the item, modal.
void MostraUltimasCompras(ui::TComponent* owner, const ItemCotacao& item);

}  // namespace purchasing
