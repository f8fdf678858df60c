// The item editor "Detalhes Itens Compra Direta" that the order editor opens on its items
// dataset (NovoRegistro, AlteraRegistro, ExcluiRegistro): the item's application, its material
// on the module's lookup, quantity, unit price, IPI as a percentage or an amount, ST, surcharge
// and discount, with the item's amounts worked out as each is left. An item of direct
// application shows the group "Distribuição Financeira" with its distribution rows. A closed
// order's item is only looked at. The rules that refuse an item as it is posted are the order
// editor's (the items dataset is its own).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "directorders/orders/editor/distribuicao_item.h"
#include "directorders/orders/editor/material_item.h"
#include "directorders/orders/editor/ordem_compra_direta_detalhe_item_form.h"
#include "directorders/orders/editor/ordem_do_item.h"
#include "framework/detail_grid_xe.h"

namespace directorders {

class TF_OrdemCompraDiretaDetalheItemDistribuicao;

class TF_OrdemCompraDiretaDetalheItem : public framework::TCF_DetailGridXE,
                                        public TF_OrdemCompraDiretaDetalheItemComponents {
    UI_CLASS(TF_OrdemCompraDiretaDetalheItem, framework::TCF_DetailGridXE)
  public:
    explicit TF_OrdemCompraDiretaDetalheItem(ui::TComponent* owner);
    ~TF_OrdemCompraDiretaDetalheItem() override;

    // The order whose items this editor edits; once, before its first opening.
    void SetOrdem(OrdemDoItem& ordem);

    // The distribution group follows the application: shown, with the item's distribution
    // rows, for direct application; hidden, the window shorter by it, for stock.
    void AjustaDistribuicao();
    // The item's goods, IPI and total from what is typed, while the order may change and the
    // row is being edited.
    void CalculaValores();
    void HabilitaCampos();
    // An item of direct application, while its order may change, only when its stored rows
    // add up to its value; a stock item loses whatever rows it had.
    bool ValidaDistribuicao();
    // The distribution's totals read again.
    void AtualizaTotalDistribuicao();

    // The window's and the distribution group's heights as made.
    int tamanhoOriginalTela = 0;
    int tamanhoOriginalGrupoDistribuicao = 0;
    // Closing skips the distribution's check: set by a refusal of the approval tiers, cleared
    // on showing and when a new item row starts.
    bool vNaoValidarDistribuicao = false;
    // The editor of one distribution row: made, without owner, for an item of direct
    // application only.
    TF_OrdemCompraDiretaDetalheItemDistribuicao* F_OrdemCompraDiretaDetalheItemDistribuicao =
        nullptr;

    void FormCreate(ui::TObject* Sender) override;
    void FormShow(ui::TObject* Sender) override;
    bool PodeGravar() override { return ValidaDistribuicao(); }

  private:
    void BuildComponents();
    // The material's code field: its lookup and reading follow the item's application.
    void MaterialPesquisa(ui::TObject* Sender, std::string& sql);
    void MaterialDescreve(ui::TObject* Sender, const data::Variant& codigo, data::Variant& nome);
    void MaterialDescrito(ui::TObject* Sender, const data::Variant& nome);
    void FormCloseQuery(ui::TObject* Sender, bool& CanClose);
    void rgAplicacaoExit(ui::TObject* Sender);
    // The pick itself writes the item's application and shows or hides the distribution at
    // once, before the focus leaves the group.
    void rgAplicacaoClick(ui::TObject* Sender);
    void ValorExit(ui::TObject* Sender);
    void DeclaraDistribuicao();
    TF_OrdemCompraDiretaDetalheItemDistribuicao& EditorDistribuicao() const;
    void LiberaEditorDistribuicao();
    void GravaItemEmEdicao();
    void GravaItemComDistribuicao(long long tabela);
    void B_AdicionaClick(ui::TObject* Sender);
    void B_AlteraClick(ui::TObject* Sender);
    void B_ExcluiClick(ui::TObject* Sender);
    void btnTabelaDistribuicaoClick(ui::TObject* Sender);
    void edtTabelaDistribuicaoExit(ui::TObject* Sender);
    void btnGerarDistribuicaoClick(ui::TObject* Sender);

    OrdemDoItem& Ordem() const;
    data::TDataSet& Item() const;
    bool EditandoItem() const;
    bool AplicacaoDireta() const;

    OrdemDoItem* ordem_ = nullptr;
    // The material the code field read last.
    std::optional<MaterialDoItem> materialLido_;
    std::unique_ptr<DistribuicaoDoItem> distribuicao_;
};

}  // namespace directorders
