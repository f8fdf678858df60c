// The direct order list "Compra Direta", the business window of libQuintoral_3.so: a company's
// direct orders of a period, from which the buyer creates, changes and deletes orders in the
// order editor, marks the orders ready to go out and sends the marked ones. Its query is the
// row the editor edits in place, so the defaults of a new order (nova_ordem_compra.h) and the
// checks of every post (verificacao_ordem_compra.h) live here; the marks live only in the
// query's rows, never in its change log, and are lost at the next search. The editor gets
// what it needs through the link it declares (ListaOrdemCompraDireta); the sending window
// reads the marked orders from the IN-list keys the list writes and shows each order sent in
// the list's rows.
#pragma once

#include <string>

#include "directorders/orders/editor/lista_ordem_compra_direta.h"
#include "directorders/orders/editor/ordem_compra_direta_detalhe.h"
#include "directorders/orders/ordem_compra_direta_form.h"
#include "framework/entry_grid_xe.h"

namespace directorders {

class TF_OrdemCompraDireta : public framework::TCF_EntryGridXE,
                             public TF_OrdemCompraDiretaComponents,
                             public ListaOrdemCompraDireta {
    UI_CLASS(TF_OrdemCompraDireta, framework::TCF_EntryGridXE)
  public:
    explicit TF_OrdemCompraDireta(ui::TComponent* owner);

    // "C" for the orders entered here, "O" for those of a sales order (IdOrdemVenda, 0 for
    // any); vCodEmpresa, a company the sales-order road preselects. Only this window sets
    // them in this module: origin "C".
    std::string OrigemOrdemCompra = "C";
    double IdOrdemVenda = 0;
    int vCodEmpresa = 0;

    // The order editor, made with the window and reused for every order.
    TF_OrdemCompraDiretaDetalhe* F_OrdemCompraDiretaDetalhe = nullptr;

    // The marks of the rows the grid shows (selecao_ordens.h): 1 marks, 0 clears.
    void SelecionaTodos(int alvo);
    void InverterSelecao();

    // ListaOrdemCompraDireta, for the editor.
    data::TQuery& Ordens() override { return MainTable; }
    data::TDataSet& Empresa() override { return qryEmpresa; }
    data::TDataSet& ParametrosDaEmpresa() override;

    void MainTableAfterOpen(data::TDataSet& DataSet) override;
    void MainTableAfterPost(data::TDataSet& DataSet) override;

  private:
    void BuildComponents();
    void FormShow(ui::TObject* Sender);
    void B_LocalizaClick(ui::TObject* Sender);
    void B_NovoClick(ui::TObject* Sender);
    void B_AlteraClick(ui::TObject* Sender);
    // After the editor: the row read again, so that the texts the list's statement works out
    // (the pending issues) show what the editor and its instalments wrote; a mark the order may
    // still take is kept.
    void MostraOrdemGravada();
    void B_ExcluiClick(ui::TObject* Sender);
    void B_PrintClick(ui::TObject* Sender);
    void btnEnviarOrdemCompraClick(ui::TObject* Sender);
    void b_SelecionarTodosClick(ui::TObject* Sender);
    void b_DesmarcarTodosClick(ui::TObject* Sender);
    void b_InverterSelecaoClick(ui::TObject* Sender);
    void cmbEmpresaClick(ui::TObject* Sender);
    void cxGridPrincipalDblClick(ui::TObject* Sender);
    void MainTableAfterInsert(data::TDataSet& DataSet);
    void MainTableBeforePost(data::TDataSet& DataSet);
    void cxGridPrincipalDBTVSELECIONADOPropertiesValidate(ui::TObject* Sender,
                                                          data::Variant& DisplayValue,
                                                          std::string& ErrorText, bool& Error);

    // The company list on the company, or on the first one (by name) when it is not there,
    // shown as chosen.
    void EscolheEmpresa(const data::Variant& empresa);

    // The post under way changes only what the list keeps for itself (a mark, the situation
    // shown) and the cache held no change before it: it is forgotten once posted, so nothing
    // is left to write and closing the editor finds no change.
    bool soDaLista_ = false;
};

}  // namespace directorders
