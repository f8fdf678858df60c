/*
 * Builds listing columns from three kinds of grid, taking the alignment from the field's data type
 * rather than from the grid. Each method first binds the data set and adds nothing if there is
 * none.
 */
#include "framework/listagem5.h"

#include "framework/listagem_alignment.h"

namespace framework {

void TF_Listagem5::CriaRelatorio(ui::TDBGrid& Grid) {
    if (!UseDataSet(Grid.DataSet())) {
        return;
    }
    // Walks the full column list, so hidden columns are not filtered out here.
    for (int i = 0; i < Grid.Columns().Count(); ++i) {
        const ui::TColumn& column = Grid.Columns()[i];
        const report::HAlign alignment = ListingAlignment(column.Field(), false);
        AdicionaColuna(column.Title.Caption, column.FieldName, column.ShownWidth(), alignment,
                       alignment);
    }
}

void TF_Listagem5::CriaRelatorio(ui::TcxGridTableView& cxGridTV) {
    if (!UseDataSet(cxGridTV.DataSet())) {
        return;
    }
    for (int i = 0; i < cxGridTV.ColumnCount(); ++i) {
        AddViewColumn(cxGridTV.Columns(i));
    }
}

// Unlike the plain table view overload, which goes through every column, a banded view lists just
// its visible ones.
void TF_Listagem5::CriaRelatorio(ui::TcxGridBandedTableView& cxGridBDTV) {
    CriaRelatorioDasColunasVisiveis(cxGridBDTV);
}

void TF_Listagem5::CriaRelatorioDasColunasVisiveis(ui::TcxGridTableView& view) {
    if (!UseDataSet(view.DataSet())) {
        return;
    }
    for (int i = 0; i < view.VisibleColumnCount(); ++i) {
        AddViewColumn(view.VisibleColumn(i));
    }
}

// Passing true selects the pack view rule, which puts strings and date-times on the right.
void TF_Listagem5::AddViewColumn(const ui::TcxGridColumn& column) {
    const report::HAlign alignment = ListingAlignment(column.Field(), true);
    AdicionaColuna(column.Caption, column.FieldName, column.ShownWidth(), alignment, alignment);
}

}  // namespace framework
