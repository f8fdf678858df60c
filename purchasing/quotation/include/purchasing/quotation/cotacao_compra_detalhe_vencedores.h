// TF_CotacaoCompraDetalheVencedores ("Vencedores"): several winners of one item, where the
// company allows it. A quantity typed in its grid is stored at once; the winner ticks go to the
// IN-list and are applied by TF_CotacaoCompraDetalheVencedoresJustificativa after their
// justification.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/filter_form.h"
#include "purchasing/quotation/cotacao_compra_detalhe_vencedores_form.h"

namespace purchasing {

// The item whose winners are changed and its process.
struct ItemVencedores {
    double idCotacao = 0;
    double anoProcesso = 0;
    double numeroProcesso = 0;
    std::string processoCompra{};
    double codigoMaterial = 0;
    double quantidadeSolicitacao = 0;
    // Per participant position, the supplier's code when it wins the item now, else empty.
    std::vector<std::string> vencedoresPorPosicao{};
};

// The IN-list keys the dialog hands to the winner routine.
enum ChaveVencedores { kChaveVencedores = 0, kChaveMaterial = 1, kChaveNaoVencedores = 2 };

// One entry per position, ", " between them: "1001, , 1003".
std::string TextoVencedoresAnteriores(const std::vector<std::string>& vencedoresPorPosicao);

class TF_CotacaoCompraDetalheVencedores : public framework::TFilter,
                                          public TF_CotacaoCompraDetalheVencedoresComponents {
    UI_CLASS(TF_CotacaoCompraDetalheVencedores, framework::TFilter)
  public:
    explicit TF_CotacaoCompraDetalheVencedores(ui::TComponent* owner);

    ItemVencedores Item;
    // Reads the caller's items again once the winners are applied.
    std::function<void()> RecarregaItens;
    std::string vencedores_anteriores;
    std::string vencedores_atuais;
    // The winners changed; the winners' quantity exceeds the requested one.
    bool vencedor = false;
    bool quantidade = false;

    void B_OKClick(ui::TObject* Sender) override;

  private:
    void BuildComponents();
    void FormShow(ui::TObject* Sender);
    void Q_VencedoresAfterPost(data::TDataSet& DataSet);
    void cxGrid1DBTableView1GetContentStyle(ui::TObject* Sender, int RecordIndex,
                                            ui::TcxGridColumn* Item, ui::TcxStyle*& Style);
    double QuantidadeConvertida();
};

}  // namespace purchasing
