// The purchase-request list: requests by company and situation, coloured by situation, opened
// in the request editor to create, alter or delete them, and written off or reinstated by
// number where write-off is in use.
#pragma once

#include <string>

#include "framework/entry_grid2.h"
#include "purchasing/requests/detalhe_solicitacao_compra2_novo.h"
#include "purchasing/requests/solicitacao_compra2_novo_form.h"
#include "purchasing/requests/solicitacao_compra_lista.h"

namespace purchasing {

class TF_Solicitacao_Compra2_Novo : public framework::TF_EntryGrid2,
                                    public TF_Solicitacao_Compra2_NovoComponents {
    UI_CLASS(TF_Solicitacao_Compra2_Novo, framework::TF_EntryGrid2)
  public:
    explicit TF_Solicitacao_Compra2_Novo(ui::TComponent* owner);
    ~TF_Solicitacao_Compra2_Novo() override;

    // The list query and its update statements, the editor's main table.
    SolicitacaoCompraLista lista;
    data::TQuery& Q_Solicitacao_Compra() { return lista.Q_Solicitacao_Compra; }
    TF_Detalhe_Solicitacao_Compra2_Novo* Detalhe = nullptr;

    // The numbers gathered with Ctrl+A and the last one.
    std::string soma;
    std::string aux;

    void FormShow(ui::TObject* Sender) override;
    void FormKeyDown(ui::TObject* Sender, ui::Word& Key, ui::TShiftState Shift) override;
    void B_AlteraClick(ui::TObject* Sender) override;
    void B_ExcluiClick(ui::TObject* Sender) override;
    void B_FiltroClick(ui::TObject* Sender) override;
    void B_PrintClick(ui::TObject* Sender) override;

  private:
    void BuildComponents();
    void DefineColunas();
    void B_NovoClick(ui::TObject* Sender);
    void b_executaClick(ui::TObject* Sender);
    void ExecutarConsulta2Click(ui::TObject* Sender);
    void DBLookupComboBox1CloseUp(ui::TObject* Sender);
    void b_legendaClick(ui::TObject* Sender);
    void b_baixarClick(ui::TObject* Sender);
    void b_LimparSolicitacoesClick(ui::TObject* Sender);
    void DBGrid1GetRowStyle(ui::TObject* Sender, ui::TGridCellStyle& Style);
    void Q_Solicitacao_CompraAfterScroll();

    SituacoesSolicitacao Situacoes() const;
    data::Variant EmpresaDoCombo() const;
    // Ctrl+A: the current number joins the list, the marked rows (or the current one) leave
    // the displayed list.
    void ReuneSolicitacao();
    // Write-off or its cancellation of the listed numbers, after the user confirms.
    void Baixa(bool baixar);
};

}  // namespace purchasing
