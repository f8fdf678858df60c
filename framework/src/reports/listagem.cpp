/*
 * Turns the visible columns of a grid into listing columns, keeping the grid's own title and cell
 * alignments; a grid without a data set adds no columns.
 */
#include "framework/listagem.h"

#include "framework/listagem_alignment.h"

namespace framework {

void TF_Listagem::CriaRelatorio(ui::TDBGrid& Grid) {
    if (!UseDataSet(Grid.DataSet())) {
        return;
    }
    for (int i = 0; i < Grid.VisibleColumnCount(); ++i) {
        const ui::TColumn& column = Grid.VisibleColumn(i);
        AdicionaColuna(column.Title.Caption, column.FieldName, column.ShownWidth(),
                       ToReportAlignment(column.Title.Alignment),
                       ToReportAlignment(column.ShownAlignment()));
    }
}

}  // namespace framework
