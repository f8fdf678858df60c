/*
 * Re-sorts the query behind a clicked column with the text function passed in and reopens it; a
 * null column or a dataset that is no query throws before anything changes.
 */
#include "framework/titulo_clique.h"

#include "rtl/exceptions.h"
#include "ui/screen.h"

namespace framework {

data::TQuery& OrdenaPeloTitulo(ui::TColumn* Column, OrdemDoTitulo ordem) {
    ui::HourGlass hourGlass;
    auto* query = Column ? dynamic_cast<data::TQuery*>(Column->Grid().DataSet()) : nullptr;
    if (query == nullptr)
        throw rtl::Exception(
            "A grade da coluna clicada não mostra uma consulta que possa ser ordenada");
    query->SQL().SetText(ordem(query->SQL().Text(), Column->FieldName));
    query->Open();
    return *query;
}

}  // namespace framework
