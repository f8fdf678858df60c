// The listing of the second generation, for a data grid (every column) and for the pack's
// table view (every column) and banded view (the visible columns). Numeric columns print
// right-aligned; in the pack's views so do text and date-time columns.
#pragma once

#include "framework/listagem_base.h"
#include "ui/cx_grid.h"
#include "ui/db_grid.h"

namespace framework {

class TF_Listagem5 : public ListingReport {
  public:
    TF_Listagem5() : ListingReport(true) {}

    void CriaRelatorio(ui::TDBGrid& Grid);
    void CriaRelatorio(ui::TcxGridTableView& cxGridTV);
    void CriaRelatorio(ui::TcxGridBandedTableView& cxGridBDTV);
    // The columns the view shows, in the order it shows them.
    void CriaRelatorioDasColunasVisiveis(ui::TcxGridTableView& view);

  private:
    void AddViewColumn(const ui::TcxGridColumn& column);
};

}  // namespace framework
