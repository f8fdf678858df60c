// TF_CotacaoCompra, the quotation list that Ex_F_CotacaoCompra shows: the purchase processes of
// one company opened in a period, in the ticked situations, newest quotation first. It creates
// a process with its quotation, opens and deletes processes through its quotation editor, shows
// a quotation's extension history and builds the supplier's web link of a quotation. The other
// windows of the quotation flow read the current process from Q_Maintable and the company from
// Q_Empresa.
#pragma once

#include <string>

#include "framework/entry_grid2.h"
#include "lang/translation_table.h"
#include "net/http_client.h"
#include "purchasing/quotation/cotacao_compra_form.h"
#include "purchasing/quotation/editor_cotacoes.h"
#include "purchasing/quotation/lista_cotacoes.h"

namespace purchasing {

class TF_CotacaoCompra : public framework::TF_EntryGrid2,
                         public TF_CotacaoCompraComponents,
                         public ListaCotacoes {
    UI_CLASS(TF_CotacaoCompra, framework::TF_EntryGrid2)
  public:
    explicit TF_CotacaoCompra(ui::TComponent* owner);

    // The result of LinkCotacaoWebFornecedor; empty until a call succeeds.
    std::string URLcriptografado;
    // The web link's HTTP client; its user and password are the module's settings.
    net::HttpClient IdHTTP1;
    lang::TsiLang* siLang_F_CotacaoCompra = nullptr;

    // Builds the supplier's web link of the participant's quotation id into URLcriptografado;
    // raises "Erro ao comunicar com o servidor referente ao Processo WEB!" on any failure.
    void LinkCotacaoWebFornecedor(const std::string& IdCotacaoCompra);

    void FormCreate(ui::TObject* Sender) override;
    void FormShow(ui::TObject* Sender) override;
    void FormDestroy(ui::TObject* Sender) override;
    void B_AlteraClick(ui::TObject* Sender) override;
    void B_ExcluiClick(ui::TObject* Sender) override;
    void B_NovoClick(ui::TObject* Sender);
    void B_LocalizaClick(ui::TObject* Sender);

    data::TDataSource& FonteProcesso() override { return *DS_Maintable; }
    data::TDataSource& FonteEmpresa() override { return *DSEmpresa; }
    void Relocaliza() override { B_Localiza->Click(); }
    std::string LinkWebFornecedor(const std::string& idCotacaoCompra) override;
    void MostraCompraFechada(bool aprovada) override;

  private:
    void BuildComponents();
    void TraduzComponentes();

    void Localiza1Click(ui::TObject* Sender);
    void DBLookupComboBox1CloseUp(ui::TObject* Sender);
    void DTVMaintableDblClick(ui::TObject* Sender);
    void DTVMaintableQTDE_GRIDCustomDrawCell(ui::TObject* Sender, int RecordIndex,
                                             ui::TcxGridColumn* Item, ui::TcxStyle*& Style);
    void b_EnviarOrdemCompraClick(ui::TObject* Sender);
    void EnviarOC1Click(ui::TObject* Sender);
    void b_HistoricoProrrogacaoClick(ui::TObject* Sender);
    void HistricoProrrogao1Click(ui::TObject* Sender);

    void Q_MaintableBeforeOpen(data::TDataSet& DataSet);
    void Q_MaintableAfterInsert(data::TDataSet& DataSet);
    void Q_MaintableBeforePost(data::TDataSet& DataSet);
    void Q_MaintableAfterPost(data::TDataSet& DataSet);
    void Q_MaintableBeforeDelete(data::TDataSet& DataSet);
    void Q_MaintableAfterScroll(data::TDataSet& DataSet);

    // Writes the quotation row of the posted process when it has none, and its id into the row.
    void CriaCotacao();

    // Made with the list, freed before its rows.
    EditorCotacoes* editor_ = nullptr;
};

// The instance made by the latest call of the export; never set back to null.
extern TF_CotacaoCompra* F_CotacaoCompra;

}  // namespace purchasing
