// TF_CotacaoCompraDetalheSolicitacao: the pending purchase requests a buyer attaches to the
// process of a quotation. Each added row binds its request (a batch row its whole batch), makes
// the material's quotation rows for every participant and brings in the suppliers holding a
// contract of the material; the window stays open for the next additions until "&Sair".
#pragma once

#include <string>

#include "framework/filter_form.h"
#include "purchasing/quotation/cotacao_compra_detalhe_solicitacao_form.h"
#include "purchasing/quotation/solicitacao_cotacao.h"

namespace purchasing {

class TF_CotacaoCompraDetalheSolicitacao : public framework::TFilter,
                                           public TF_CotacaoCompraDetalheSolicitacaoComponents {
    UI_CLASS(TF_CotacaoCompraDetalheSolicitacao, framework::TFilter)
  public:
    explicit TF_CotacaoCompraDetalheSolicitacao(ui::TComponent* owner);

    // The process the requests join; set before the window shows.
    ProcessoCotacao processo;
    // The quotation list's company, selected at first show.
    double empresaDaLista = 0;

    data::TQuery* MainTableFiltro = nullptr;
    std::string SQL_INICIAL_Filtro;
    std::string ULTIMO_CRITERIO_Filtro;
    std::string ULTIMA_CONDICAO_EXTRA;
    std::string ULTIMO_ORDER_BY_Filtro;

    void B_OKClick(ui::TObject* Sender) override;

  private:
    void BuildComponents();
    void FormShow(ui::TObject* Sender);
    void Q_Familia_GrupoBeforeOpen(data::TDataSet& DataSet);
    void Q_Solicitacao_PendenteBeforeOpen(data::TDataSet& DataSet);
    void DBLookupComboBox1CloseUp(ui::TObject* Sender);
    void cbEstoqueClick(ui::TObject* Sender);
    void cbAplicacaoDiretaClick(ui::TObject* Sender);
    void cbItensComContratoClick(ui::TObject* Sender);
    void cbItensSemContratoClick(ui::TObject* Sender);
    void PageControl1Change(ui::TObject* Sender);
    void DBGrid1TitleClick(ui::TObject* Sender, ui::TColumn* Column);
    void DBGrid3TitleClick(ui::TObject* Sender, ui::TColumn* Column);
    void DBGrid1GetRowStyle(ui::TObject* Sender, ui::TGridCellStyle& Style);
    void B_FiltroClick(ui::TObject* Sender);
    void BtnDetalheClick(ui::TObject* Sender);
    void b_UltimaCompraClick(ui::TObject* Sender);

    double EmpresaSelecionada() const;
    void BindOpcoes(data::TQuery& query);
    void ReabreListas();
    // Binds the current pending row; false when a rule or the user stopped the walk.
    bool AdicionaLinha(bool utilizaBrc, bool alcadas);
    void IncluirFornecedoresContrato();

    std::string sqlFamiliaGrupo_;
};

// The quotation editor's "Incluir Solicitação": the picker over the quotation's process, shown
// modally under owner.
void MostraSolicitacoesCotacao(ui::TComponent* owner, double idCotacaoCompra);

}  // namespace purchasing
