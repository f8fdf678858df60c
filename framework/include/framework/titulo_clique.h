// What every title-click sort does with the clicked column of a data grid over a query: the
// query's statement rewritten by one of the sorts of titulo_sort.h and opened again, under
// the hourglass. A failing statement raises and keeps its new text.
#pragma once

#include <string>

#include "data/query.h"
#include "ui/db_grid.h"

namespace framework {

using OrdemDoTitulo = std::string (*)(const std::string& sql, const std::string& campo);

// The query sorted; raises when the column's grid shows no query.
data::TQuery& OrdenaPeloTitulo(ui::TColumn* Column, OrdemDoTitulo ordem);

}  // namespace framework
