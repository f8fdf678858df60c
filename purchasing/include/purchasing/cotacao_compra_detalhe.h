// TF_CotacaoCompraDetalhe, the record editor of one purchase process that the quotation list
// opens for every process: the header of the list's row, the items down the window, the ideal
// value and one column block per participant across it, each a view of the item pivot.
#pragma once

#include <string>

#include "framework/detail_grid2.h"
#include "framework/loading.h"
#include "purchasing/cotacao_compra_detalhe_form.h"

namespace purchasing {

class TF_CotacaoCompraDetalhe : public framework::TF_DetailGrid2,
                                public TF_CotacaoCompraDetalheComponents {
    UI_CLASS(TF_CotacaoCompraDetalhe, framework::TF_DetailGrid2)
  public:
    explicit TF_CotacaoCompraDetalhe(ui::TComponent* owner);

    // The participant count of the process, never negative.
    int TotalFornecedores();
    // Builds participant n's column block unless it exists.
    void CriaComponentesFornecedor(int n);
    // Rebuilds the item pivot for the participant count and opens it.
    void MontarAbrirQueryMaterial();
    // Fills and lays out the participants' blocks.
    void OpenQueryFornecedor();
    // The editability of each participant's fields on the current item.
    void HabilitaDesabilitaGrid();
    // The guard of every post: a quotation with a winner is closed.
    void VerificaCotacaoEncerrada();
    void AtualizaDadosMateriais();
    // A participant's component of the given base name: BuscaComponenteFornecedor(3, "cxGridFor").
    ui::TComponent* BuscaComponenteFornecedor(int n, const std::string& nome) const;

    int FUltimoIndiceFornecedorCriado = 0;
    bool FConsultandoMaterial = false;
    bool FInserindoFornecedor = false;
    int FItensRastreados = -1;
    int v_permiteAlterar = 0;
    int v_informouJustificativa = 0;
    // The wait overlay while data are loaded; null otherwise.
    framework::TF_Loading* FLoading = nullptr;

  private:
    void BuildComponents();
    void FormCreate(ui::TObject* Sender) override;
    void FormShow(ui::TObject* Sender) override;
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action) override;
    void B_LocalizaClick(ui::TObject* Sender);
    void DBCkB_RedespachoClick(ui::TObject* Sender);
    void Q_ParametrosBeforeOpen(data::TDataSet& DataSet);
    void Q_MaterialBeforeOpen(data::TDataSet& DataSet);
    void Q_MaterialAfterOpen(data::TDataSet& DataSet);
    void Q_MaterialAfterScroll(data::TDataSet& DataSet);
    void Q_MaterialBeforePost(data::TDataSet& DataSet);
    void Q_MaterialAfterPost(data::TDataSet& DataSet);
    void cxGridExit(ui::TObject* Sender);
    void b_AdicionaSolicitacaoClick(ui::TObject* Sender);
    void b_ExcluiSolicitacaoClick(ui::TObject* Sender);
    // The buttons whose windows arrive with their own work say so until then.
    void AindaNaoDisponivelClick(ui::TObject* Sender);
    void RecarregaItensParticipantes();

    void LigaCabecalho();
    // Opens a query whose parameters are the header's process.
    void AbreNoProcesso(data::TQuery& query);
    void LeDireitoProrrogacao();
    void HabilitaBotoes();
    bool ExisteVencedor();
    // Without update rights no control writes; with them a participant's fields follow the row.
    bool SomenteLeitura() const { return NO_Update; }
    void DefineEdicaoParticipante(int n, bool editavel);
    template <class T>
    T* Componente(int n, const std::string& nome) const {
        return dynamic_cast<T*>(BuscaComponenteFornecedor(n, nome));
    }

    int participantes_ = 0;
    std::string converter_ = "N";

    // Participants: joining through the supplier picker, leaving, the supplier's own data.
  public:
    void IncluiParticipante();
    // Makes the supplier a participant with its panel; nothing when it already is one.
    void InsereFornecedor(double codigoFornecedor, double codigoMaterial);
    void ExcluiParticipante(int n);
    void AlteraParticipante(int n);

  private:
    void btnAdicionaFornecedorClick(ui::TObject* Sender);
    void SalvaProcessoEmEdicao();
};

// The one editor, made with the list and released with it.
extern TF_CotacaoCompraDetalhe* F_CotacaoCompraDetalhe;

}  // namespace purchasing
