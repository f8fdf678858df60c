/*
 * Lists the accounting inconsistencies in a read-only grid and prints them. The grid, through
 * DS_Inconsistencia, and the report, through rows_, read the same query, which FormCreate opens.
 * FormCreate also works out the company and period, and these reach the report's labels only when
 * a print starts.
 */
#include "framework/processar_contabilizacao_inconsistencia.h"

#include "framework/processar_contabilizacao_relatorio.h"
#include "framework/statements.h"
#include "framework/window_frame.h"
#include "report/elements.h"
#include "report/printer_device.h"
#include "rtl/date_format.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"
#include "ui/application.h"

namespace framework {

namespace {

// The name must be that of a label already in the report: neither the lookup nor the cast is
// checked here.
void SetLabel(report::Report& report, const char* name, const std::string& text) {
    static_cast<report::Label*>(report.FindElement(name))->SetText(text);
}

}  // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(
    ui::TComponent* owner)
    : TF_Single_Form5(owner),
      Q_Inconsistencia(ui::NewComponent<ui::TQuery>(*this, "Q_Inconsistencia")),
      rows_(*Q_Inconsistencia) {
    SetName("F_ProcessarContabilizacaoInconsistencia");
    SetCaption("Inconsistências Contábeis");
    SetBounds(0, 0, 820, 460);
    Q_Inconsistencia->SQL().SetText(statements::InconsistenciasContabeis);
    shell::ConnectToModule(*this);
    DS_Inconsistencia = ui::NewComponent<ui::TDataSource>(*this, "DS_Inconsistencia");
    DS_Inconsistencia->SetDataSet(Q_Inconsistencia);

    B_Imprime = AddToolButton({"B_Imprime", "&Imprime", "Imprimir o relatório"});
    B_Imprime->OnClick = [this](ui::TObject* sender) { B_ImprimeClick(sender); };

    cxGrid1 = new ui::TcxGrid(this);
    cxGrid1->SetName("cxGrid1");
    cxGrid1->SetParent(this);
    cxGrid1->SetAlign(ui::TAlign::alClient);
    cxGrid1DBTableView1 = new ui::TcxGridDBTableView(this);
    cxGrid1DBTableView1->SetName("cxGrid1DBTableView1");
    cxGrid1DBTableView1->SetDataSource(DS_Inconsistencia);
    cxGrid1DBTableView1->ShowFooter = true;
    AddColumn("CODIGO_EMPRESA", "Empresa", 60);
    AddColumn("DATA", "Data", 130);
    AddColumn("CHAVE", "Chave", 120);
    AddColumn("ESPECIE", "Espécie", 60);
    AddColumn("DOCUMENTO", "Documento", 100);
    AddColumn("DESCRICAO", "Descrição", 360);
    // The first column carries the footer's row count.
    ui::TcxGridColumn& counted = cxGrid1DBTableView1->Columns(0);
    counted.FooterKind = ui::TcxSummaryKind::skCount;
    counted.FooterFormat = "Total:,0";
    // The footer settings above are plain assignments to the column; this call comes after them so
    // that the view takes them up.
    cxGrid1DBTableView1->Changed();
    cxGrid1->SetActiveView(cxGrid1DBTableView1);
    Realign();

    // The layout is built once, here, when the company and period are not yet known; BeforePrint
    // fills them in for each print.
    MontaRelatorioInconsistencias(Relatorio, rows_, ui::Application().Title);
    Relatorio.BeforePrint = [this](report::Report& sender) { RelatorioBeforePrint(sender); };
}

void TF_ProcessarContabilizacaoInconsistencia::AddColumn(const char* field, const char* caption,
                                                         int width) {
    // The field name is appended to the view's name, so DATA gives the column
    // cxGrid1DBTableView1DATA. A field used twice would give two columns one name.
    ui::TcxGridDBColumn& column =
        cxGrid1DBTableView1->CreateColumn(std::string("cxGrid1DBTableView1") + field);
    column.FieldName = field;
    column.Caption = caption;
    column.Width = width;
    column.Editing = false;
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate(ui::TObject* Sender) {
    TF_Single_Form5::FormCreate(Sender);
    sEmpresaContabil = shell::NomeEmpresa(shell::EmpresaAtual().ToDouble());
    std::string hoje = rtl::DateToStr(shell::DataServidor());
    // The period starts and ends on the same day, the server's current date, not the
    // workstation's.
    sPeriodoContabil = hoje + " a " + hoje;
    Q_Inconsistencia->Open();
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(ui::TObject*) {
    report::PrintReport(Relatorio);
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint(report::Report& Sender) {
    // The label names must match those given in MontaRelatorioInconsistencias.
    SetLabel(Sender, "LB_Empresa", sEmpresaContabil);
    SetLabel(Sender, "LB_Periodo", sPeriodoContabil);
}

}  // namespace framework
