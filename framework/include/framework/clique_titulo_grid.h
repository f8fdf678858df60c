// The title-click sort of a plain data grid over a query: the first click on a title sorts
// by that column ascending, the next one descending, and so on; a click on another title
// starts ascending again. The statement keeps its outer WHERE condition, its previous
// ORDER BY is replaced, and its parameters keep their values.
#pragma once

#include <string>

#include "ui/db_grid.h"

namespace framework {

// The statement sorted by the field: its text up to the outer WHERE, the condition, then
//     order by "CAMPO" ASC /* ORDER ASC */
// or DESC /* ORDER DESC */ when the statement was sorted exactly so, ascending, by this
// field. WHERE and ORDER BY are found as whole words outside quotes, comments and
// parentheses, so a subquery or a window function keeps its own.
std::string AlternaOrdenacao(const std::string& sql, const std::string& campo);

// Sorts the grid's query by the column under the hourglass; does nothing when the grid's
// dataset is not a query. When the sorted statement fails, shows "Erro no filtro!" and
// opens the previous statement again.
void CliqueTituloGrid(ui::TCustomDBGrid& grid, const ui::TColumn& column);

}  // namespace framework
