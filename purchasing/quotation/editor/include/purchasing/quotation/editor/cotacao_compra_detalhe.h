// TF_CotacaoCompraDetalhe, the record editor of one purchase process that the quotation list
// opens for every process: the header of the list's row, the items down the window, the ideal
// value and one column block per participant across it, each a view of the item pivot.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/detail_grid2.h"
#include "framework/loading.h"
#include "framework/notificacoes.h"
#include "purchasing/quotation/cotacao_compra_convite.h"
#include "purchasing/quotation/cotacao_compra_detalhe_justificativa.h"
#include "purchasing/quotation/cotacao_compra_pivot_precos.h"
#include "purchasing/quotation/cotacao_compra_proposta_relatorio.h"
#include "purchasing/quotation/editor/cotacao_compra_detalhe_fechamento.h"
#include "purchasing/quotation/editor/cotacao_compra_detalhe_form.h"
#include "purchasing/quotation/editor/editor_fechamento.h"
#include "purchasing/quotation/editor_cotacoes.h"
#include "purchasing/quotation/editor_participantes.h"
#include "purchasing/quotation/lista_cotacoes.h"
#include "ui/combo_box.h"
#include "ui/panel.h"

namespace purchasing {

class TF_CotacaoCompraDetalhe : public framework::TF_DetailGrid2,
                                public TF_CotacaoCompraDetalheComponents,
                                public EditorCotacoes,
                                public EditorParticipantes,
                                public EditorFechamento {
    UI_CLASS(TF_CotacaoCompraDetalhe, framework::TF_DetailGrid2)
  public:
    explicit TF_CotacaoCompraDetalhe(ui::TComponent* owner);

    // The views it hands: its list, its supplier picker and its closing window
    // (vistas_do_editor.cpp).
    void NovoProcesso(data::TQuery& processos) override;
    void AlteraProcesso(data::TQuery& processos) override;
    void ExcluiProcesso(data::TQuery& processos) override;
    void Libera() override;
    data::TQuery& Processo() override;
    data::TQuery& Parametros() override;
    int ItensRastreados() const override { return FItensRastreados; }
    data::TDataSet& Itens() override;
    framework::EsperaLoading Espera(const std::string& mensagem) override;
    data::TQuery& OrdensCompra() override;

    // The list that opens the editor; without one the header stays unbound.
    void SetLista(ListaCotacoes& lista) { lista_ = &lista; }

    // Rebuilds the item pivot for the participant count and opens it.
    void MontarAbrirQueryMaterial() override;
    // The editability of each participant's fields on the current item.
    void HabilitaDesabilitaGrid();
    // The guard of every post: a quotation with a winner is closed.
    void VerificaCotacaoEncerrada();
    void AtualizaDadosMateriais();

    int FUltimoIndiceFornecedorCriado = 0;
    bool FConsultandoMaterial = false;
    bool FInserindoFornecedor = false;
    int FItensRastreados = -1;
    int v_permiteAlterar = 0;
    int v_informouJustificativa = 0;
    // The wait overlay while data are loaded; null otherwise.
    framework::TF_Loading* FLoading = nullptr;

  private:
    ListaCotacoes* lista_ = nullptr;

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
    // The item list's details button: the item's last purchases and stock.
    void cxGridDBTableView5DETALHESPropertiesButtonClick(ui::TObject* Sender, int AButtonIndex);
    void RecarregaItensParticipantes();
    void OfertaSegueSolicitacao(bool todas);

    void LigaCabecalho();
    // Opens a query whose parameters are the header's process.
    void AbreNoProcesso(data::TQuery& query);
    void LeDireitoProrrogacao();
    void HabilitaBotoes();
    bool ExisteVencedor();
    // The header is written as the save protocol writes it, once the process is still as the
    // window shows it.
    void Grava() override;
    // The process's grids and panels drop their unsaved changes with the header's.
    void DescartaAlteracoes() override;
    // Without update rights no control writes; with them a participant's fields follow the row.
    bool SomenteLeitura() const { return NO_Update; }
    void DefineEdicaoParticipante(int n, bool editavel);

    int participantes_ = 0;
    std::string converter_ = "N";

    // Invitations to quote and the quotation request document.
  public:
    // The items of ComboProposta_n, one a line, for the process's company.
    std::string ListaTiposEnvio();
    // Participant n's sending format and attachment format as its panel shows them: its
    // combo boxes when they exist, else its stored format and PDF.
    FormatoEnvio FormatoEnvioParticipante(int n);
    FormatoAnexo FormatoAnexoParticipante(int n);
    // The click of ComboProposta_n or cmbFormatoAnexo_n: the send button, the payment-term
    // button and the attachment format follow the sending format.
    void ComboPropostaClick(int n);
    // btnEnviarProposta_n: participant n's request printed, e-mailed or its web invitation.
    void EnviarProposta(int n);
    void EnviarProposta(int n, FormatoEnvio formato, FormatoAnexo anexo);
    void b_EnviarConviteClick(ui::TObject* Sender);
    // Hands the recipients (and the file, when a path is given) to the notification window;
    // true when the buyer queued the notifications there.
    bool PreparaNotificacaoFornecedores(const framework::TListaEntidades& entidades,
                                        const std::string& anexo);
    void AtualizaTipoEnvioFornecedor(const std::string& Tipo, double CodigoFornecedor);
    // The status picture participant n's panel shows (imgFornecedor_n).
    ImagemStatus ImagemFornecedor(int n);
    // The request document, made at its first use and kept while the editor lives.
    DocumentoProposta& Proposta();

  private:
    std::optional<ParticipanteConvite> ParticipanteConvidado(int n);
    // The link of <LINK_COTACAO>: the supplier's web link for a web invitation of a company
    // on the web process, else the company's; none when the web link came back empty.
    std::optional<std::string> LinkConvite(const ParticipanteConvite& participante,
                                           FormatoEnvio formato, const DadosEmpresaConvite& dados);
    ProcessoConvite ProcessoDoConvite();
    void MostraImagemFornecedor(int n);
    std::unique_ptr<DocumentoProposta> FProposta;
    // Prices and totals, the quantity justification, the winner roads, and the totals and
    // the process row after the request items change.
  public:
    void RecalculaTotalItem();
    // Computes participant n's grand total again, stores it and returns it.
    double ValorTotalFornecedor(int n);
    void AlterarVencedor(int n);
    void AdicionarRemoverVencedor(int n);
    void AtualizaValoresTotaisFornecedores();
    // Reads the list's process row again and puts it back into edit.
    void RelocalizaProcesso();

  private:
    void Q_MaterialAfterInsert(data::TDataSet& DataSet);
    void ValidaQuantidadeItem(const std::vector<ParticipanteCotacao>& participantes);
    void ValidaValorItem(const std::vector<ParticipanteCotacao>& participantes);
    double IdCotacao() const;
    ItemJustificativa ItemJustificativaAtual();
    void MostraJustificativa(int n, bool vencedor);
    bool VencedorAindaApurado();
    void ReabreItensNoMaterial();
    // Participants: joining through the supplier picker, leaving, the supplier's own data.
  public:
    void IncluiParticipante();
    // Makes the supplier a participant with its panel; nothing when it already is one.
    void InsereFornecedor(double codigoFornecedor, double codigoMaterial) override;
    void ExcluiParticipante(int n);
    void AlteraParticipante(int n);

  private:
    void btnAdicionaFornecedorClick(ui::TObject* Sender);
    void SalvaProcessoEmEdicao();
    // What another session did to the process since the window read it: every write checks
    // the database against what the window shows first, and refuses with its message (then
    // the silent abort), telling the buyer to open the process again.
  private:
    // The process as the buttons show it, set with their captions: a click decides by it,
    // whatever language the captions are in.
    bool ordensNaTela_ = false;
    bool vencedorNaTela_ = false;
    void MostraEstadoProcesso(bool ordens, bool vencedor);
    // Orders made meanwhile refuse every write; winners made meanwhile refuse the prices and
    // the terms (`comVencedores`), which they fix.
    void VerificaProcessoNaTela(bool comVencedores);
    // Participant n's quotation closed or reopened meanwhile refuses its terms' save.
    void VerificaParticipanteNaTela(const data::TDataSet& fornecedor);
    // Winners, the participants' closing, and the purchase closed into orders.
  public:
    // btnEncerrarCotacao_n: closes participant n's quotation, or reopens a closed one.
    void EncerrarCotacao(int n);
    // Every participant's grid reads the pivot again.
    void AtualizaGradesFornecedores();
    // Q_ExisteOrdemCompra read again for the process.
    void LeOrdensCompra() override;
    // The buttons once the closing window has undone the closing.
    void AposDesfazerFechamento() override;
    // The closing window, made at its first use and kept while the editor lives.
    TF_CotacaoCompraDetalheFechamento& Fechamento();

  private:
    void b_vencedorClick(ui::TObject* Sender);
    void b_FecharCotacaoClick(ui::TObject* Sender);
    // False when a check stopped it with its message.
    bool ApuraVencedor();
    bool CancelaApuracaoVencedor();
    void FechaCompra();
    TF_CotacaoCompraDetalheFechamento* FFechamento = nullptr;

    // The participants' panels: one copy of the template pnlFornecedor and its data objects
    // per participant, named with the participant's number ("_3").
  public:
    // The participant count of the process, read from the database at every call, never
    // negative; the flag is the callers' way of saying so.
    int TotalFornecedores(bool AForcaAtualizacao = false);
    // Builds participant n's set unless it exists; a set whose building fails is removed
    // whole and not counted.
    void CriaComponentesFornecedor(int n);
    // Opens every participant's row and lays the panels out.
    void OpenQueryFornecedor();
    // Hides every built panel, or shows panels 1 to the participant count side by side.
    void OrganizaPaineisFornecedores(bool ocultarTodos);
    // The editor's component of that name, or null.
    ui::TComponent* BuscaComponenteFornecedor(const std::string& ANome) const;
    // Participant n's copy of the template panel; its components are null while it has none.
    TF_CotacaoCompraDetalhe_pnlFornecedor CopiaDoParticipante(int n) const {
        return {*this, "_" + std::to_string(n)};
    }
    // "_3" for Q_Fornecedor_3: how the handlers shared by the copies reach their siblings.
    static std::string SufixoNomeComponente(const std::string& ANome);

    // b_vencedor only once every participant that has a row has closed its quotation; the
    // request buttons then lock.
    void HabilitaDesabilitaBotaoVencedor();

    // Selects the send type in a participant's combo ('I', 'E', 'W' by the first character;
    // 'W' is e-mail without the web process), then runs its click.
    void ExibeTipoEnvioFornecedor(const std::string& Tipo, ui::TComboBox* SenderCombo);
    // The participant panel last moved by its own arrow buttons.
    ui::TPanel* Painel = nullptr;

  private:
    void Q_FornecedorAfterOpen(data::TDataSet& DataSet);
    void pnlFornecedorResize(ui::TObject* Sender);
    void btnVoltaClick(ui::TObject* Sender);
    void btnAvancaClick(ui::TObject* Sender);
    void SpeedButton3Click(ui::TObject* Sender);
    void SpeedButton2Click(ui::TObject* Sender);
    // The panel controls lead to the participant's operations with the sender's number;
    // 0 for a name without one.
    static int NumeroParticipante(const std::string& nome);
    int ParticipanteDoControle(ui::TObject* Sender) const;
    void btnExcluiFornecedorClick(ui::TObject* Sender);
    void txtRazaoFornecedorClick(ui::TObject* Sender);
    void ComboPropostaClick(ui::TObject* Sender);
    void EnviarProposta(ui::TObject* Sender);
    void AlterarVencedor(ui::TObject* Sender);
    void EncerrarCotacao(ui::TObject* Sender);
    void AdicionarRemoverVencedor(ui::TObject* Sender);
    // The freight rule of every participant, as the panels open.
    void AplicaRegraFrete();
    void btnAdicDocumentoClick(ui::TObject* Sender);
    void btnExcDocumentoClick(ui::TObject* Sender);
    void txtAnexoClick(ui::TObject* Sender);
    void VerificarCreditos(ui::TObject* Sender);
    void AlterarObservacao(ui::TObject* Sender);
    // Open and closed participants: which terms stay editable, and in which colour.
    void MostraEstadoFornecedor(int n, data::TDataSet& fornecedor);
    void MostraImagemStatus(int n, const ImagemStatus& status);
    void MontaSecoesPainel(int n);
    // At least one participant has a row and every one that has one has closed.
    bool TodosEncerrados();

    // A participant's commercial terms on its panel and their saving, one participant at a
    // time in a short transaction of its own; the process header's delivery place.
  public:
    // Posts participant n's row when it is being edited; 0 posts every participant's.
    void AtualizaDadosFornecedor(int n);
    // Participant n's panel row (Q_Fornecedor_n), or null before its set is built.
    data::TQuery* DadosFornecedor(int n) const;

  private:
    // Participant n's row for a lookup that changes its terms, its items' pending changes
    // saved first; null while the editor only shows or before the row is open.
    data::TQuery* FornecedorParaPesquisa(int n);
    void btnMoedaClick(ui::TObject* Sender);
    void edtMoedaExit(ui::TObject* Sender);
    void edtMoedaKeyDown(ui::TObject* Sender, ui::Word& Key, ui::TShiftState Shift);
    void btnLocalEntregaClick(ui::TObject* Sender);
    void edtLocalEntregaExit(ui::TObject* Sender);
    void edtLocalEntregaKeyDown(ui::TObject* Sender, ui::Word& Key, ui::TShiftState Shift);
    void cmbPrazoPagamentoEnter(ui::TObject* Sender);
    void cmbPrazoPagamentoExit(ui::TObject* Sender);
    void btnCadastroPrazoPagamentoClick(ui::TObject* Sender);
    void rdgFretePorContaClick(ui::TObject* Sender);
    // The terms the grand total reads: each computes its participant's total again.
    void edtValorFreteExit(ui::TObject* Sender);
    void edtDescontoExit(ui::TObject* Sender);
    void edtTipoDescontoExit(ui::TObject* Sender);
    void edtAcrescimoExit(ui::TObject* Sender);
    void edtTipoAcrescimoExit(ui::TObject* Sender);
    void Q_FornecedorBeforePost(data::TDataSet& DataSet);
    void Q_FornecedorAfterPost(data::TDataSet& DataSet);
    void PanelFornecedorCotacaoExit(ui::TObject* Sender);
    void b_LocalClick(ui::TObject* Sender);
    void DBEdit3Exit(ui::TObject* Sender);
    void DBEdit3KeyDown(ui::TObject* Sender, ui::Word& Key, ui::TShiftState Shift);
    // With winners, a user who may extend terms still saves new delivery days or a new
    // payment condition; nothing else of the row may have changed.
    bool SoPrazosAlterados(const data::TDataSet& fornecedor) const;
    void GravaFornecedoresPendentes();
    data::Variant oldCondicaoPagamento;
    // The grids over the item pivot: their styles, the hints over their cells, Enter in their
    // cells, and one vertical scroll position for all of them.
  public:
    // A hint is up; the record and the column it was shown for.
    bool FHintDisplayed = false;
    int FGridRecord = -1;
    ui::TcxGridColumn* FItem = nullptr;

  private:
    void cxGridForStylesGetContentStyle(ui::TObject* Sender, int RecordIndex,
                                        ui::TcxGridColumn* Item, ui::TcxStyle*& Style);
    void cxGridForMouseMove(ui::TObject* Sender, ui::TShiftState Shift, int X, int Y);
    void cxGridForMouseUp(ui::TObject* Sender, ui::TMouseButton Button, ui::TShiftState Shift,
                          int X, int Y);
    void cxGridForEditKeyDown(ui::TObject* Sender, ui::TcxGridColumn* AItem, ui::Word& Key,
                              ui::TShiftState Shift);
    void cxGridForEditKeyPress(ui::TObject* Sender, ui::TcxGridColumn* AItem, ui::Char& Key);
    void Timer1Timer(ui::TObject* Sender);
    void cxGridTopRecordIndexChanged(ui::TObject* Sender);
    void EscondeHint();
    std::string HintItem(const ui::TcxGridTableView& view, int record);
    std::string HintPreco(const ui::TcxGridTableView& view, int n, int record);
    std::string SolicitanteMaterial(const std::string& codigo);
    bool FRolandoGrades = false;
};

// The one editor, made with the list and released with it.
extern TF_CotacaoCompraDetalhe* F_CotacaoCompraDetalhe;

// A participant's closing button while its quotation is open, and while it is closed, in the
// three languages: the panels set it by code, so it follows the session's language as the
// table's row does.
extern const lang::Texts kEncerrarCotacao;
extern const lang::Texts kDesfazerEncerramento;
// The text in the session's language.
std::string NoIdioma(const lang::Texts& textos);

}  // namespace purchasing
