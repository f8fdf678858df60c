// The direct purchase order editor "Detalhes Compra Direta": the record editor of the order
// list's current row, which it edits in place (the list hands its query over, SetLista). It
// holds the header with its code fields, the items with the order's totals, the commercial
// terms with the instalments, the delivery, the justification and the receipts' divergence
// occurrences. Only a pending order may change: the situation decides at each opening, before
// anything is computed. Every save checks the instalments against the total, the
// justification and the forecast first (ValidaGravacao), also Yes to the closing question.
#pragma once

#include <functional>
#include <memory>

#include "directorders/orders/editor/lista_ordem_compra_direta.h"
#include "directorders/orders/editor/ordem_compra_direta_detalhe_form.h"
#include "directorders/orders/editor/ordem_compra_direta_detalhe_item.h"
#include "directorders/orders/editor/ordem_do_item.h"
#include "directorders/orders/editor/regras_item_compra.h"
#include "framework/detail_grid_xe.h"

namespace directorders {

class TF_OrdemCompraDiretaDetalhe : public framework::TCF_DetailGridXE,
                                    public TF_OrdemCompraDiretaDetalheComponents,
                                    public OrdemDoItem {
    UI_CLASS(TF_OrdemCompraDiretaDetalhe, framework::TCF_DetailGridXE)
  public:
    explicit TF_OrdemCompraDiretaDetalhe(ui::TComponent* owner);
    ~TF_OrdemCompraDiretaDetalhe() override;

    // The list whose main query this editor edits; once, before its first opening.
    void SetLista(ListaOrdemCompraDireta& lista);

    // The order's totals read again with the discount and surcharge of its terms; while the
    // order may change and its row is being edited, the row takes the total, the discount and
    // surcharge amounts and the IPI, each to the cent. An order without items keeps its row.
    void AtualizaTotais();
    // True at once for an order that may not change; otherwise the checks before a save,
    // every failing one with its message. Instalments that differ from the total save the
    // header row before their message, as the order's other changes are kept.
    bool ValidaGravacao();
    // The controls follow permiteAlteracao; B_Altera stays enabled, so that a closed order's
    // items can still be looked at.
    void HabilitaCampos();
    void AtualizaCorSituacao();
    // The payment conditions of the order's supplier and the order's instalments, read again.
    void AbreCondicoesPagamento();
    // The currency box's exit check; the list runs it on a new order's default currency.
    void VerificaMoeda();
    // The order's instalments made anew from its payment condition, total, forecast and issue
    // date (the header saved first while it is being edited, with the condition's discount
    // and the totals it makes); the instalments are read again whatever happened.
    void GeraParcelas();
    // The current user may approve the order alone (fechamento_ordem.h).
    bool PossuiAlcada();

    // The order may change: exactly while its situation is "Pendente".
    bool permiteAlteracao = false;
    // The payment condition in force before the user touched the combo.
    double condicaoPagamentoCompraOld = 0;
    // -1 while the traceability rule is off or the order has no items, else its traced items.
    int FItensRastreados = -1;
    TF_OrdemCompraDiretaDetalheItem* F_OrdemCompraDiretaDetalheItem = nullptr;

    void FormCreate(ui::TObject* Sender) override;
    void FormShow(ui::TObject* Sender) override;
    // The base's question about the header's changes, then, for an order that may change, the
    // question whether to leave with instalments that do not add up to its total (they are
    // written as they change, outside the header's save).
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action) override;
    bool PodeGravar() override { return ValidaGravacao(); }
    // The header's save, refused when another session moved the order meanwhile.
    void Grava() override;

    bool PermiteAlteracao() const override { return permiteAlteracao; }
    data::TDataSet& CabecalhoDaOrdem() const override { return Cabecalho(); }
    // A new order, not stored yet, has nothing another session could have moved.
    void ConfereSituacao() const override;

  private:
    void BuildComponents();
    // The header's code fields (_campos.cpp).
    void ChaveVazia(ui::TObject* Sender);
    void FornecedorDescrito(ui::TObject* Sender, const data::Variant& razaoSocial);
    void CategoriaConfere(ui::TObject* Sender, const data::Variant& codigo);
    void CategoriaDescrita(ui::TObject* Sender, const data::Variant& id);
    void MoedaDescrita(ui::TObject* Sender, const data::Variant& cifra);
    void LocalEntregaDescrito(ui::TObject* Sender, const data::Variant& local);
    void TransportadoraDescrita(ui::TObject* Sender, const data::Variant& razaoSocial);
    void PreencheCategoria(bool lida);
    void Q_ItemCompraAfterOpen(data::TDataSet& DataSet);
    // A new item's defaults, and the rules that refuse an item as it is posted.
    void Q_ItemCompraAfterInsert(data::TDataSet& DataSet);
    void Q_ItemCompraBeforePost(data::TDataSet& DataSet);
    void Q_CondicaoPagamentoAfterOpen(data::TDataSet& DataSet);
    void PageControl1Change(ui::TObject* Sender);
    void CondicaoComercialExit(ui::TObject* Sender);
    void DBCkB_RedespachoClick(ui::TObject* Sender);
    void B_AdicionaClick(ui::TObject* Sender);
    void B_AlteraClick(ui::TObject* Sender);
    void B_ExcluiClick(ui::TObject* Sender);
    // The instalments (_parcelas.cpp).
    void cmbPrazoPagamentoEnter(ui::TObject* Sender);
    void cmbPrazoPagamentoCloseUp(ui::TObject* Sender);
    void btnGeraParcelasClick(ui::TObject* Sender);
    void btnAlteraParcelaClick(ui::TObject* Sender);
    void Q_CondicaoPagamentoAfterPost(data::TDataSet& DataSet);
    // Enter in an instalment's open cell moves on as Tab does, which writes the value; the
    // menu's Enter (the current item) is for the grid without an open cell.
    void grdParcelasViewEditKeyDown(ui::TObject* Sender, ui::TcxGridColumn* AItem, ui::Word& Key,
                                    ui::TShiftState Shift);
    void colFormaPagamentoButtonClick(ui::TObject* Sender, int AButtonIndex);
    // A failed generation from the combo: the header goes back to the condition (and its
    // discount) that the instalments still follow, in the database too.
    void VoltaCondicao(const data::Variant& desconto);
    // Closing and reopening (_fechamento.cpp).
    void B_FecharReabrirClick(ui::TObject* Sender);
    void Fecha();
    void Reabre();
    // After closing or reopening: the controls, the situation's colour, the row read again.
    void MostraSituacao();
    // The header row read again, still being edited when it was.
    void RecarregaCabecalho();
    // The header saved and put back into editing, when it is being edited.
    void GravaCabecalho();
    // Writes of the order in one transaction that first makes sure its stored situation is
    // still the one the editor expects.
    void GravaNaOrdem(const std::function<void()>& grava);
    // After the editor's own closing or reopening wrote the order's situation: the one it
    // expects from then on.
    void AssumeSituacaoGravada();

    ListaOrdemCompraDireta& Lista() const;
    data::TDataSet& Cabecalho() const;
    bool EditandoCabecalho() const;
    void AplicaSituacao();
    void AbreItens(double desconto, double acrescimo);
    void MostraRastreabilidade();
    void AbreParcelas();
    // A header column a code field fills, written only while the row is being edited.
    void Preenche(const char* coluna, const data::Variant& valor);
    // The item buttons: the header saved first, so that a new order exists before its first
    // item; the totals read again afterwards, whatever happened.
    void OperaItem(ui::TSpeedButton& botao, const std::function<void()>& operacao);

    ListaOrdemCompraDireta* lista_ = nullptr;
    // The stored situation the editor's writes expect: the one the order opened with, or the
    // one its own closing or reopening wrote.
    std::string situacaoEsperada_;
    data::TDataSet* parametros_ = nullptr;
    RegrasItemCompra regrasItem_;
};

}  // namespace directorders
