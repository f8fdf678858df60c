/*
 * Sets up grid columns from a list of field, title and width, and gives the named dataset fields a
 * display format with two decimals.
 */
#include "purchasing/grade_credito.h"

#include "data/fields.h"

namespace purchasing {

void MontaColunas(ui::TDBGrid& grade, std::initializer_list<ColunaGrade> colunas) {
    for (const ColunaGrade& coluna : colunas) {
        ui::TColumn& column = grade.Columns().Add();
        column.FieldName = coluna.campo;
        column.Title.Caption = coluna.titulo;
        column.Width = coluna.largura;
    }
    // Runs once, after the last column is set.
    grade.Columns().Changed();
}

void FormataValores(data::TDataSet& dataSet, std::initializer_list<const char*> campos) {
    for (const char* campo : campos)
        dataSet.FieldByName(campo).SetDisplayFormat(",0.00");
}

}  // namespace purchasing
