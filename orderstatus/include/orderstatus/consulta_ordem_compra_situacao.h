// TF_Consulta_Ordem_Compra_Situacao ("Consulta Ordem de Compra"), the status module's window:
// the purchase orders of a company and period by situation, supplier, buyer, material and
// receipt note, or a single order, or the orders of a list of requisitions, with their money
// and the situation totals; three reports of the list, or the list as a spreadsheet. It only
// reads; a search writes the requisition numbers to the IN-list under kChaveSolicitacoes.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "framework/single_form.h"
#include "orderstatus/abas_detalhe.h"
#include "orderstatus/consulta_ordem_compra_situacao_form.h"
#include "orderstatus/parametros_consulta.h"
#include "orderstatus/pesquisas_consulta.h"
#include "orderstatus/rateio_itens.h"
#include "orderstatus/regras_filtro.h"
#include "orderstatus/relatorios_consulta.h"
#include "report/dataset_rows.h"
#include "report/printer_device.h"

namespace orderstatus {

// The IN-list key of the requisition numbers; other windows clear it before they use it.
inline constexpr int kChaveSolicitacoes = 1;

class TF_Consulta_Ordem_Compra_Situacao : public framework::TF_Single_Form,
                                          public TF_Consulta_Ordem_Compra_SituacaoComponents {
    UI_CLASS(TF_Consulta_Ordem_Compra_Situacao, framework::TF_Single_Form)
  public:
    explicit TF_Consulta_Ordem_Compra_Situacao(ui::TComponent* owner);
    ~TF_Consulta_Ordem_Compra_Situacao() override;

    // The company the list stands on, which the search takes (0: every company).
    double EmpresaSelecionada() const;
    // What the filters allow together, as the buttons show it.
    const RegrasFiltro& Regras() const { return regras_; }

    void FormShow(ui::TObject* Sender);
    // "&Localiza": checks the filters, writes the requisition list and opens the order list.
    void b_executaClick(ui::TObject* Sender);

    // How "&Imprime" prints: through the print dialog.
    report::PrintOptions Impressao{
        .printerName = {}, .showDialog = true, .outputFile = {}, .copies = 1};

  private:
    void BuildComponents();

    // The code fields' rules and the lookups (consulta_ordem_compra_situacao_campos.cpp).
    FiltrosPesquisa FiltrosDasPesquisas(const std::string& ano) const;
    void CompradorDoUsuario(ui::TObject* Sender, data::TQuery& query);
    void NotaEntradaPesquisa(ui::TObject* Sender, std::string& sql);
    void NotaEntradaDescreve(ui::TObject* Sender, const data::Variant& codigo,
                             data::Variant& descricao);
    void OrdemPesquisa(ui::TObject* Sender, std::string& sql);
    void OrdemDoAno(ui::TObject* Sender, std::string& sql);
    void b_SolicitacaoClick(ui::TObject* Sender);
    // The year of a mode is valid, or its message is shown and the focus goes to it.
    bool AnoValido(ui::TEdit& ano, const char* mensagem);

    // The consistency of the filters (consulta_ordem_compra_situacao_filtros.cpp).
    void SituacaoClick(ui::TObject* Sender);
    void RdBtnEmissaoClick(ui::TObject* Sender);
    void RdBtnAprovacaoClick(ui::TObject* Sender);
    void CkB_OrdemCompraClick(ui::TObject* Sender);
    void CkB_SolicitacoesCompraClick(ui::TObject* Sender);
    void Edit_Ano_OrdemChange(ui::TObject* Sender);
    void Edt_Ano_SolicitacaoChange(ui::TObject* Sender);
    // The box of a mode checked enters it with the year of the local clock; unchecked, it
    // leaves it with the year 0 and its values emptied.
    void AlternaModo(ui::TCheckBox& caixa, ModoFiltro modo, ui::TEdit& ano,
                     const std::function<void()>& esvaziaModo);
    void EscolheModo(ModoFiltro modo);
    void LimpaFiltrosDosModos();
    // Shows the rules' state in the buttons and the enabled controls.
    void AplicaRegras();

    // The printing and the export (consulta_ordem_compra_situacao_impressao.cpp).
    void b_VisualizaClick(ui::TObject* Sender);
    void b_ImprimeClick(ui::TObject* Sender);
    // The report-type dialog, then the report on the screen or the printer, or the export.
    void Imprime(bool naTela);
    void ImprimeRelatorio(TipoRelatorio tipo, bool naTela);
    void ExportaLista();
    TextosFiltros Textos() const;
    RelatorioConsulta& Relatorio(TipoRelatorio tipo);

    // The current order's items and their shares (consulta_ordem_compra_situacao_itens.cpp).
    void CriaCamposRateio();
    void AbreItens();
    // The requisitions of the current item, for the analytic report.
    void AbreDetalhe();
    void Q_ItemCompraBeforeOpen(data::TDataSet& DataSet);
    void Q_ItemCompraAfterOpen(data::TDataSet& DataSet);
    void Q_ItemCompraCalcFields(data::TDataSet& DataSet);

    // The detail tabs (consulta_ordem_compra_situacao_detalhes.cpp).
    void Q_OrdemCompraAfterScroll(data::TDataSet& DataSet);
    void Q_OrdemCompraBeforeClose(data::TDataSet& DataSet);
    void Q_EmpresaAfterScroll(data::TDataSet& DataSet);
    void pgcDetalhesChange(ui::TObject* Sender);
    void Q_CotacaoCompraAfterOpen(data::TDataSet& DataSet);
    void QR_ItensNotaEntradaAfterOpen(data::TDataSet& DataSet);
    AbaDetalhe AbaAtiva() const;
    void AbreDetalhes(MotivoAbertura motivo);
    void Reabre(ListaDetalhe lista);
    void AbreSolicitacoes();
    void AbreCotacao();
    // A list of the current order by its year and number, given as texts.
    void AbreDaOrdem(data::TQuery& lista);

    void DBLookupComboBox1Click(ui::TObject* Sender);
    void Q_OrdemCompraAfterOpen(data::TDataSet& DataSet);
    void LinhasAlternadas(ui::TObject* Sender, int RecordIndex, ui::TcxGridColumn* Item,
                          ui::TcxStyle*& Style);
    FiltrosConsulta FiltrosDaBusca(const Periodo& periodo) const;
    // Stops the search: the message, the focus on the control, a silent abort.
    [[noreturn]] void Recusa(const char* mensagem, ui::TWinControl& foco);
    std::int64_t Codigo(const char* campo) const;
    void DefineCodigo(const char* campo, const data::Variant& valor);

    RegrasFiltro regras_;
    // While the window sets its own buttons, their clicks change no rule.
    bool aplicandoRegras_ = false;

    std::map<std::int64_t, CotasItem> cotas_;
    // What the reports read, made with the first of them.
    std::unique_ptr<report::DataSetRows> linhasOrdens_;
    std::unique_ptr<report::DataSetRows> linhasItens_;
    std::unique_ptr<report::DataSetRows> linhasDetalhe_;
    // Made at their first printing and kept, so each reads the logo once.
    std::map<TipoRelatorio, std::unique_ptr<RelatorioConsulta>> relatorios_;
};

// The window of the latest ex_consulta_ordem_compra_situacao while it lives.
extern TF_Consulta_Ordem_Compra_Situacao* F_Consulta_Ordem_Compra_Situacao;

}  // namespace orderstatus
