// What the credit windows share in showing their rows: a read-only grid of whole rows with the
// columns as a table of field, title and width, whose amounts show with thousands and two
// decimals (",0.00") every time the query opens.
#pragma once

#include <initializer_list>

#include "data/dataset.h"
#include "ui/db_grid.h"

namespace purchasing {

struct ColunaGrade {
    const char* campo;
    const char* titulo;
    int largura;
};

void MontaGrade(ui::TDBGrid& grade, data::TDataSet& consulta,
                std::initializer_list<ColunaGrade> colunas,
                std::initializer_list<const char*> valores);

}  // namespace purchasing
