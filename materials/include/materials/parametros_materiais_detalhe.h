// TF_Parametros_Materiais_Detalhe ("Detalhes de Parâmetros do Módulo Suprimentos"), the editor
// of one company's parameter row, which the list window creates with itself: the company
// choice over the tabs, what showing it prepares, the save button's steps before the save,
// and how a refused check before saving reaches the user.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/data_source.h"
#include "framework/detail_grid2.h"
#include "materials/opcoes_devolucao.h"
#include "materials/parametro_materiais_verificacoes.h"
#include "materials/parametros_materiais_detalhe_form.h"

namespace materials {

class TF_Parametros_Materiais_Detalhe : public framework::TF_DetailGrid2,
                                        public TF_Parametros_Materiais_DetalheComponents {
    UI_CLASS(TF_Parametros_Materiais_Detalhe, framework::TF_DetailGrid2)
  public:
    explicit TF_Parametros_Materiais_Detalhe(ui::TComponent* owner);

    // Binds the editor's data-aware controls to the list window's row.
    void LigaParametros(data::TDataSource& parametros);

    // The company chosen in the combo, with its name, and the texts of the editor's edits,
    // as the checks before saving read them.
    ContextoVerificacao ContextoDaVerificacao() const;
    // The refusal's message box, then its page, then the focus on the edit of its column
    // when that edit can take it.
    void MostraRecusa(const Recusa& recusa);

    void FormShow(ui::TObject* Sender) override;
    void B_GravaClick(ui::TObject* Sender) override;
    // A stored row is saved only while the table holds what the window read at its opening:
    // a row another session saved (or deleted) since is refused with a message to open the
    // window again, not written over.
    void Grava() override;

    // Kept by each showing for the DIFAL account's checks.
    int plano_contas_unificado = 0;
    bool ValidaObjetoCustoDaContaContabil = false;

  private:
    void BuildComponents();
    void DBLookupComboBox1CloseUp(ui::TObject* Sender);
    void PageControl1Change(ui::TObject* Sender);
    void Q_ParticipantesAfterOpen(data::TDataSet& DataSet);
    void Q_ParticipantesNewRecord(data::TDataSet& DataSet);
    void Q_ParticipantesBeforePost(data::TDataSet& DataSet);
    void Q_ParticipantesAfterPost(data::TDataSet& DataSet);
    void B_AdicionaClick(ui::TObject* Sender);
    void btnExcluirClick(ui::TObject* Sender);
    // The bands of the row shown; they can be added or deleted only once the row is stored,
    // so that no band outlives a row that was never saved.
    void ReabreFaixas();
    // Applies the bands' cached change at once and commits an open transaction.
    void GravaFaixas();
    // The data-aware control bound to the column, or none.
    ui::TWinControl* ControleDaColuna(const std::string& coluna) const;
    // The cancellation hour typed as "HH:MM" into the stored day fraction.
    void ConverteHoraCancelamento();
    // The tolerance's editing column from the stored value.
    void PreparaTolerancia();

    // The steps of showing that belong to the tabs' own rules, in the order FormShow runs
    // them; each tab's controls bring its rule.
    void AplicaRegraCustoMedio();
    void AplicaRegraCancelamentoRequisicoes();
    void ReabreUsuarios();
    void AplicaRegrasCompras();
    void AplicaRegraTolerancia();
    void AplicaRegrasDevolucao();
    void AplicaRegraReserva();
    void ReabreNormativaBRC();
    void AplicaRegrasNormativaBRC();
    void AplicaRegrasDifal();
    void ReabreCodigoBarras();
    void AplicaRegrasAdiantamentoRessarcimento();

    // True while the row is being edited or inserted.
    bool Editando() const;
    // Writes a derived column of the row, read-only to the controls.
    void DefineDerivada(const std::string& coluna, const data::Variant& valor);

    // "Geral", "Custo Médio" and "Alçada".
    void EspecieGeralDescrita(ui::TObject* Sender, const data::Variant& descricao);
    void LayoutEtiquetaAtivo(ui::TObject* Sender, const data::Variant& codigo);
    void ckbUtilizaWorkflowProdutoClick(ui::TObject* Sender);
    // The reasons are editable exactly while the product workflow is on; also when shown.
    void HabilitaMotivosWorkflow(bool ligado);
    void DBCheckBox3Click(ui::TObject* Sender);

    // "Tipo Movimentação Estoque".
    void TipoPorInteiro(ui::TObject* Sender, data::TQuery& leitura);
    void TipoMovimentacaoConfere(ui::TObject* Sender, data::TDataSet& tipo);

    // The warehouses of the editor's company (reservations, BRC reception).
    int EmpresaOuZero() const;
    void ComEmpresaOuZero(ui::TObject* Sender, std::string& sql);
    void EmpresaDoAlmoxarifado(ui::TObject* Sender, data::TQuery& leitura);
    // A code field's unknown code dropped from the row.
    void LimpaCodigo(ui::TObject* Sender);

    // "Requisições".
    void ckbGerarReservaMateriaisExecucaoPreventivasClick(ui::TObject* Sender);
    void DBCheckBox10Click(ui::TObject* Sender);
    void edtHoraExecucaoJobReservaExit(ui::TObject* Sender);
    void edtHoraExecCancelaRequisicoesExit(ui::TObject* Sender);
    // The hour typed in the edit, from its text column into its day-fraction column; an hour
    // that is not one of the day is refused with its message and keeps the focus.
    void GravaHoraDeExecucao(ui::TWinControl& edit, const char* texto, const char* fracao);

    // The barcode exit of "Requisições" (parametros_materiais_detalhe_codigo_barras.cpp).
    void cbUtilizaSaidaMateriaisLeituraCodBarrasClick(ui::TObject* Sender);
    void HabilitaLeituraCodBarras(bool ligado);
    void btnIncluiMaterialLeituraCodBarrasObrigatorioClick(ui::TObject* Sender);
    void btnExcluiMaterialLeituraCodBarrasObrigatorioClick(ui::TObject* Sender);
    void Q_MaterialSaidaCodBarrasAfterPost(data::TDataSet& DataSet);

    // "Nota Energia Elétrica" and "Normativa BRC".
    void AbreListasNotaEnergia();
    void CodigoPeloValor(ui::TObject* Sender, data::TQuery& leitura);
    void chkUtilizaBRCClick(ui::TObject* Sender);
    void ckbEnviaItensRecepcionadosControleQualidadeClick(ui::TObject* Sender);
    // The product lines of the groups (parametros_materiais_detalhe_linhas_brc.cpp).
    void btnAlterarConfiguracoesClick(ui::TObject* Sender);
    void grdMateriaisBRCCodigoLinhaPropertiesButtonClick(ui::TObject* Sender, int AButtonIndex);
    void Q_MateriaisBRCBeforePost(data::TDataSet& DataSet);
    void Q_MateriaisBRCAfterPost(data::TDataSet& DataSet);
    // The product-line column is editable while BRC is on, for a user with update rights.
    void HabilitaLinhasBRC(bool ligado);

    // A control of the tabs enabled by their rules, white when enabled and grey when not;
    // a user without update rights finds them all disabled.
    void Habilita(ui::TWinControl& controle, bool ligado);
    void Habilita(ui::TSpeedButton& botao, bool ligado);

    // Devolução
    void ComEmpresaDaLinha(ui::TObject* Sender, std::string& sql);
    void EmpresaDaLinha(ui::TObject* Sender, data::TQuery& leitura);
    void AgenteAtivoDevolucao(ui::TObject* Sender, data::TDataSet& lido);
    void ContaAdtoPreenchida(ui::TObject* Sender);
    void AtualizaOpcoesDevolucaoFinanceira(const data::Variant& padraoSuprimento,
                                           const data::Variant& padraoMateriaPrima);
    void AplicaPermiteAlterarDevFinanceira();
    void HabilitaTipoBaixaDevolucao(bool ligado);
    void HabilitaTituloReceberDevolucao(bool ligado);
    void HabilitaAdiantamentoDevolucao(bool ligado);
    void HabilitaOcorrenciaDevolucao(bool ligado);
    void HabilitaGrupoDevolucao(OpcaoDevolucao opcao, bool ligado);
    void AplicaObjetoCustoContaAdto(const data::Variant& conta);
    void ckUtilizaAbatimentotTituloClick(ui::TObject* Sender);
    void chkGerarTituloReceberClick(ui::TObject* Sender);
    void ckbGerarAdiantamentoDevolucaoClick(ui::TObject* Sender);
    void ckbGeraOcorrenciaClick(ui::TObject* Sender);
    void ckbPermiteAlterarDevFinanceiraClick(ui::TObject* Sender);
    void CliqueOpcao(OpcaoDevolucao opcao);
    ui::TDBCheckBox& CaixaDaOpcao(OpcaoDevolucao opcao) const;
    EstadoDevolucao EstadoDaDevolucao() const;
    // While the rules set the boxes themselves, their clicks are not the user's.
    bool aplicandoDevolucao_ = false;

    // DIFAL
    void ComEmpresaDifal(ui::TObject* Sender, std::string& sql);
    void EmpresaDifal(ui::TObject* Sender, data::TQuery& leitura);
    void ContaDifalAtiva(ui::TObject* Sender, data::TDataSet& lido);
    std::string RestricaoObjetoCustoDifal(bool naVerificacao);
    void ObjetosCustoDifal(ui::TObject* Sender, std::string& sql);
    void ObjetoCustoDifal(ui::TObject* Sender, std::string& sql);
    void ObjetoCustoDifalAtivo(ui::TObject* Sender, data::TDataSet& lido);
    void PesquisaObjetoCustoDifal(ui::TObject* Sender);
    void HabilitaTituloPagarDifal(bool ligado);
    void Ckb_GerarTituloPagarDifalClick(ui::TObject* Sender);
    void RdG_BuscaTipoImpostoDifalClick(ui::TObject* Sender);
    bool NotaEntradaDifal() const;

    // Ressarcimento
    void LimpaBancoRessarcimento();
    void EspecieRessarcimentoAplicada(ui::TObject* Sender);
    void ContaRessarcimentoConfere(ui::TObject* Sender, data::TDataSet& lido);
    void AgenteAtivoRessarcimento(ui::TObject* Sender, data::TDataSet& lido);
    void ComBancoDaLinha(ui::TObject* Sender, std::string& sql);
    void ContaCorrenteDoBanco(ui::TObject* Sender, data::TQuery& leitura);
    void BancoConfere(ui::TObject* Sender, data::TDataSet& lido);
    void BancoLimpo(ui::TObject* Sender);
    void PesquisaContaCorrente(ui::TObject* Sender);
    void HabilitaRessarcimento(bool ligado);
    void HabilitaBancoRessarcimento(bool ligado);
    void RdG_RessarcimentoAutomaticoClick(ui::TObject* Sender);
    // The bank whose default account the current account last took: the default is copied
    // again only when the bank changes.
    data::Variant bancoVerificado_;

    data::TDataSource* parametros_ = nullptr;

    // The tab "Compras" (parametros_materiais_detalhe_compras.cpp): its code fields and
    // auto-text selectors, and the rules that enable its controls.
    void FuncionarioAtivo(ui::TObject* Sender, const data::Variant& codigo);
    void FuncionarioInexistente(ui::TObject* Sender);
    void EspecieTituloAdtoOCDescrita(ui::TObject* Sender, const data::Variant& descricao);
    void ComEmpresaAdtoOC(ui::TObject* Sender, std::string& sql);
    void ContaAdtoOCParams(ui::TObject* Sender, data::TQuery& leitura);
    void ContaAdtoOCDescrita(ui::TObject* Sender, const data::Variant& descricao);
    void ContaAdtoOCVazia(ui::TObject* Sender);
    void Label26Click(ui::TObject* Sender);
    void chbUnicaSolicitacaoClick(ui::TObject* Sender);
    void cxSCompraReprovadaClick(ui::TObject* Sender);
    void cxOrdemCompraRClick(ui::TObject* Sender);
    void chbUtilizaProcessoWEBClick(ui::TObject* Sender);
    void rdgPercentualClick(ui::TObject* Sender);
    void cbAtivarAlcadaComprasClick(ui::TObject* Sender);
    void DBCheckBoxnotfcClick(ui::TObject* Sender);
    void edtHoraPrazoExit(ui::TObject* Sender);
    void chbUtilizaNotifyFollowUPClick(ui::TObject* Sender);
    void dbcMonitorarProcessoCompraClick(ui::TObject* Sender);
    void dbcReenviarMonitorarProcessoCompraClick(ui::TObject* Sender);
    // Fills and locks, frees, or empties and locks the advance's cost object by the cost
    // objects linked to the row's advance account.
    void AplicaObjetoCustoContaAdtoOC();
    // The purchase-order advance's cost object and the automatic approval by the tiers, as
    // showing applies them.
    void AplicaRegrasAdiantamentoCompras();
    // What showing wrote into a stored row (the tolerance's working column, the advance's
    // cost object) is no change of the user's: closing an untouched row gives those columns
    // back their read values first, so that it asks nothing.
    void GuardaAbertura();
    void DesfazAjustesDaAbertura();

    // The purchasing users (parametros_materiais_detalhe_usuarios.cpp).
    void DBCheckBox6Click(ui::TObject* Sender);
    void b_adiciona_usuarioClick(ui::TObject* Sender);
    void b_exclui_usuarioClick(ui::TObject* Sender);
    void b_adiciona_usuario_conferenciaClick(ui::TObject* Sender);
    void b_exclui_usuario_conferenciaClick(ui::TObject* Sender);
    void Q_ConferenciaFisicaUsuariosAfterPost(data::TDataSet& DataSet);
    // Saves a row being edited and edits it again; false when the save was refused.
    bool GravaAntesDeAdicionar();
    // A statement run at once, committed when a transaction is open (rolled back on a
    // failure), as the lists stored outside the row's save are written.
    static void ExecutaGravando(const std::string& sql,
                                const std::function<void(data::TQuery&)>& liga);
    // A list's cached change applied at once, in the same way.
    static void GravaLista(data::TQuery& lista);
    // A role holder of the company's list, chosen in the lookup of the candidates, as a new
    // row of the list's table; the current row removed by its key.
    void AdicionaUsuario(data::TQuery& lista, const char* candidatos, const char* insercao);
    void ExcluiUsuario(data::TQuery& lista, const char* exclusao, const std::string& chave);
    void ReabreLista(data::TQuery& lista, const data::Variant& empresa);

    // The numeric code ranges (parametros_materiais_detalhe_faixas_numericas.cpp).
    void ReabreFaixasNumericas();
    void cbControleFaixaNumAtivaClick(ui::TObject* Sender);
    void Q_CONFIG_ZEVRABeforePost(data::TDataSet& DataSet);
    void Q_CONFIG_ZEVRAAfterPost(data::TDataSet& DataSet);

    std::vector<std::string> abertura_;  // the row's values as showing left them
    // The stored row as the table held it when the window opened on it, or after its last
    // save; empty for a new row.
    std::vector<std::string> gravado_;
    void GuardaGravado();
};

// The editor of the list window made last; null once that window is gone.
extern TF_Parametros_Materiais_Detalhe* F_Parametros_Materiais_Detalhe;

}  // namespace materials
