// What the credit windows share in showing amounts: the columns of their grids as tables of
// field, title and width, and amounts shown with thousands and two decimals (",0.00").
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

void MontaColunas(ui::TDBGrid& grade, std::initializer_list<ColunaGrade> colunas);

// Every listed field of the open dataset shows its value as "1.234,50".
void FormataValores(data::TDataSet& dataSet, std::initializer_list<const char*> campos);

}  // namespace purchasing
