/*
 * Builds a grid's columns from a list and makes its dataset show the money fields with two
 * decimals whenever it opens.
 */
#include "purchasing/credits/grade_credito.h"

#include <string>
#include <vector>

#include "data/fields.h"

namespace purchasing {

void MontaGrade(ui::TDBGrid& grade, data::TDataSet& consulta,
                std::initializer_list<ColunaGrade> colunas,
                std::initializer_list<const char*> valores) {
    for (const ColunaGrade& coluna : colunas) {
        ui::TColumn& column = grade.Columns().Add();
        column.FieldName = coluna.campo;
        column.Title.Caption = coluna.titulo;
        column.Width = coluna.largura;
    }
    grade.Columns().Changed();
    grade.SetOptions(ui::dgTitles | ui::dgRowSelect);
    // The names are copied into strings because the handler outlives the initializer list. A name
    // here needs no column, but it must be a field of the query.
    consulta.AfterOpen = [campos = std::vector<std::string>(valores.begin(), valores.end())](
                             data::TDataSet& dataSet) {
        for (const std::string& campo : campos)
            dataSet.FieldByName(campo).SetDisplayFormat(",0.00");
    };
}

}  // namespace purchasing
