// The listing of a data grid on the first report base: the grid's visible columns, captions
// aligned as the titles and fields as the columns.
#pragma once

#include "framework/listagem_base.h"
#include "ui/db_grid.h"

namespace framework {

class TF_Listagem : public ListingReport {
  public:
    TF_Listagem() : ListingReport(false) {}

    void CriaRelatorio(ui::TDBGrid& Grid);
};

}  // namespace framework
