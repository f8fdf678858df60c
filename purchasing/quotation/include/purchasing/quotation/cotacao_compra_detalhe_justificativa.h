// TF_CotacaoCompraDetalheJustificativa ("Justificativa"): the justification of a change of an
// item's single winner, which it then applies through the winner routine, or of a quantity
// other than the requested one, which it stores on the participant's item row.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/filter_form.h"
#include "purchasing/quotation/cotacao_compra_detalhe_justificativa_form.h"

namespace data {
class TDataSet;
}

namespace purchasing {

// The item a justification is about.
struct ItemJustificativa {
    double codigoMaterial = 0;
    std::string nomeMaterial;
    // For the audit of a winner change: the process and the supplier that won the item before.
    std::string processoCompra;
    std::string fornecedorAnterior;
};

class TF_CotacaoCompraDetalheJustificativa : public framework::TFilter,
                                             public TF_CotacaoCompraDetalheJustificativaComponents {
    UI_CLASS(TF_CotacaoCompraDetalheJustificativa, framework::TFilter)
  public:
    explicit TF_CotacaoCompraDetalheJustificativa(ui::TComponent* owner);

    // The participant concerned: ID_COTACAO_COMPRA, ID_COTACAO_COMPRA_FORNECEDOR,
    // CODIGO_FORNECEDOR.
    data::TDataSet* QueryFornecedor = nullptr;
    // A winner change; otherwise a quantity justification.
    bool vencedor = true;
    // A stored quantity justification edited again.
    bool alteracaoJustificativa = false;
    ItemJustificativa Item;
    // Reads the caller's items again after a winner change.
    std::function<void()> RecarregaItens;
    // Whether the justification was handled: stored, or the winner question answered.
    bool informouJustificativa = false;

    void B_OKClick(ui::TObject* Sender) override;

  private:
    void BuildComponents();
    void FormShow(ui::TObject* Sender);
    void MudaVencedor();
    // Stores the memo as the participant's quantity justification; false when refused.
    bool GravarJustificativaQuantidade();
    double Participante(const char* campo) const;
};

// The participant of the quotation at position n, with the fields the dialogs read.
std::unique_ptr<data::TDataSet> ConsultaParticipante(double idCotacao, int ordem);

}  // namespace purchasing
