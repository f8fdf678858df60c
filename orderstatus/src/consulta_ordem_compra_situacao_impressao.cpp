// The status window's printing: the report-type dialog, then one of the three reports on the
// screen or the printer, or the list as a spreadsheet. While it runs the lists' controls are
// off, so the detail tabs do not follow the report through the orders.
#include <initializer_list>
#include <memory>
#include <vector>

#include "data/fields.h"
#include "framework/janela_de_uso.h"
#include "framework/preview.h"
#include "orderstatus/consulta_ordem_compra_situacao.h"
#include "orderstatus/exporta_planilha.h"
#include "orderstatus/tipo_rel_consulta_ordem_compra_situacao.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace orderstatus {

namespace {

// The lists' controls off until the printing ends, however it ends; and the dialog freed.
class ImpressaoEmCurso {
  public:
    // Each DisableControls here is matched by one EnableControls in the destructor, over the same
    // pointers copied into listas_. The datasets must outlive this object.
    explicit ImpressaoEmCurso(std::initializer_list<data::TDataSet*> listas) : listas_(listas) {
        for (data::TDataSet* lista : listas_)
            lista->DisableControls();
    }
    // Runs however Imprime ends, by return or by exception. The lists get their controls back
    // first, then the dialog is freed; the null test covers a dialog that was not created.
    ~ImpressaoEmCurso() {
        for (data::TDataSet* lista : listas_)
            lista->EnableControls();
        if (F_Tipo_Rel_Consulta_Ordem_Compra_Situacao != nullptr)
            F_Tipo_Rel_Consulta_Ordem_Compra_Situacao->Free();
    }
    // A copy would enable the controls a second time and free the dialog twice.
    ImpressaoEmCurso(const ImpressaoEmCurso&) = delete;
    ImpressaoEmCurso& operator=(const ImpressaoEmCurso&) = delete;

  private:
    std::vector<data::TDataSet*> listas_;
};

// A closed list counts as empty. Active is tested first, so IsEmpty is asked only of an open list.
bool SemLinhas(const data::TDataSet& lista) {
    return !lista.Active() || lista.IsEmpty();
}

}  // namespace

void TF_Consulta_Ordem_Compra_Situacao::b_VisualizaClick(ui::TObject*) {
    Imprime(true);
}

void TF_Consulta_Ordem_Compra_Situacao::b_ImprimeClick(ui::TObject*) {
    Imprime(false);
}

void TF_Consulta_Ordem_Compra_Situacao::Imprime(bool naTela) {
    // Declared before the dialog is created, so that its destructor frees the dialog even when a
    // later line throws. The reference tipo is good until this object goes, at the end of the
    // method.
    const ImpressaoEmCurso emCurso({Q_OrdemCompra, Q_ItemCompra, Q_Detalhe});
    ui::Application().CreateForm(F_Tipo_Rel_Consulta_Ordem_Compra_Situacao);
    TF_Tipo_Rel_Consulta_Ordem_Compra_Situacao& tipo = *F_Tipo_Rel_Consulta_Ordem_Compra_Situacao;
    tipo.ShowModal();
    // The dialog reports its outcome in two flags, and the report comes first if both are set.
    // With neither set nothing is printed or exported.
    if (tipo.GeraRelatorio)
        ImprimeRelatorio(tipo.Tipo(), naTela);
    else if (tipo.ExportarXLS)
        ExportaLista();
}

void TF_Consulta_Ordem_Compra_Situacao::ImprimeRelatorio(TipoRelatorio tipo, bool naTela) {
    if (SemLinhas(*Q_OrdemCompra)) {
        ui::MessageDlg("Não há dados para impressão", ui::TMsgDlgType::mtInformation, ui::mbOK);
        return;
    }
    // The order matters: the items are opened for the current order, and the requisitions for the
    // current order and item. Starting from the first order also makes it the one whose USUARIO
    // goes into the header below.
    Q_OrdemCompra->First();
    AbreItens();
    AbreDetalhe();
    RelatorioConsulta& relatorio = Relatorio(tipo);
    // Done before each printing, as the report object is kept from one to the next. Company 0
    // stands for every company.
    relatorio.Prepara({.cabecalho = LinhasCabecalho(Textos()),
                       .todasEmpresas = EmpresaSelecionada() == 0,
                       .todasSituacoes = regras_.situacao() == Situacao::Todas,
                       .usuario = Q_OrdemCompra->FieldByName("USUARIO").AsString()});
    if (naTela)
        framework::CriaJanelaDeUso<framework::TF_Preview>(this)->Execute(relatorio.Report);
    else
        report::PrintReport(relatorio.Report, Impressao);
}

RelatorioConsulta& TF_Consulta_Ordem_Compra_Situacao::Relatorio(TipoRelatorio tipo) {
    // The three row sources are made together, so testing one is enough. They wrap the window's
    // own datasets and are shared by the reports of every type.
    if (!linhasOrdens_) {
        linhasOrdens_ = std::make_unique<report::DataSetRows>(*Q_OrdemCompra);
        linhasItens_ = std::make_unique<report::DataSetRows>(*Q_ItemCompra);
        linhasDetalhe_ = std::make_unique<report::DataSetRows>(*Q_Detalhe);
    }
    // A reference to the slot for this type, so the report made below stays in relatorios_ and is
    // found there the next time.
    std::unique_ptr<RelatorioConsulta>& relatorio = relatorios_[tipo];
    if (!relatorio) {
        relatorio = CriaRelatorio(tipo, {*linhasOrdens_, *linhasItens_, *linhasDetalhe_});
        // The report asks for the items and requisitions itself, because the lists' controls are
        // off while it runs. Both calls capture this, so a report must not be run after the window
        // is gone.
        relatorio->AntesDaOrdem = [this] { AbreItens(); };
        relatorio->AntesDoItem = [this] { AbreDetalhe(); };
    }
    return *relatorio;
}

TextosFiltros TF_Consulta_Ordem_Compra_Situacao::Textos() const {
    return {.empresa = DBLookupComboBox1->Text(),
            .periodo = regras_.periodo(),
            .dataInicial = DateEdit1->Text(),
            .dataFinal = DateEdit2->Text(),
            .fornecedor = Codigo("CODIGO_FORNECEDOR"),
            .nomeFornecedor = lblNomeFornecedor->Caption(),
            .comprador = Edit1->Text(),
            .material = Codigo("CODIGO_MATERIAL"),
            .nomeMaterial = lblNomeMaterial->Caption(),
            .anoOrdem = Edit_Ano_Ordem->Text(),
            .numeroOrdem = Codigo("NUMERO_ORDEM"),
            .situacao = regras_.situacao()};
}

void TF_Consulta_Ordem_Compra_Situacao::ExportaLista() {
    if (SemLinhas(*Q_OrdemCompra)) {
        ui::MessageDlg("Atenção: Não existe dados para exportação.!", ui::TMsgDlgType::mtWarning,
                       ui::mbOK);
        return;
    }
    // The caption is the name first proposed for the file and also the sheet's title. Nothing is
    // exported when the save dialog returns false.
    std::string nome = Caption();
    if (ui::PromptForSaveFile("Excel Files (*.xlsx)|*.xlsx", nome))
        ExportaPlanilha(*Q_OrdemCompra, nome, Caption());
}

}  // namespace orderstatus
