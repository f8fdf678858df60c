// The list of the inconsistencies that the database's accounting recorded for the operation
// that failed, with its count and a report printed straight to the printer. Created anew for
// each accounting error by the error window.
#pragma once

#include <string>

#include "framework/single_form.h"
#include "report/dataset_rows.h"
#include "report/report.h"
#include "ui/cx_grid.h"
#include "ui/data_components.h"

namespace framework {

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    UI_CLASS(TF_ProcessarContabilizacaoInconsistencia, TF_Single_Form5)
  public:
    explicit TF_ProcessarContabilizacaoInconsistencia(ui::TComponent* owner);

    ui::TQuery* Q_Inconsistencia;
    ui::TDataSource* DS_Inconsistencia = nullptr;
    ui::TcxGrid* cxGrid1 = nullptr;
    ui::TcxGridDBTableView* cxGrid1DBTableView1 = nullptr;
    ui::TSpeedButton* B_Imprime = nullptr;
    report::Report Relatorio;

    std::string sEmpresaContabil;
    std::string sPeriodoContabil;

    void FormCreate(ui::TObject* Sender) override;
    void B_ImprimeClick(ui::TObject* Sender);
    void RelatorioBeforePrint(report::Report& Sender);

  private:
    void AddColumn(const char* field, const char* caption, int width);
    report::DataSetRows rows_;
};

}  // namespace framework
