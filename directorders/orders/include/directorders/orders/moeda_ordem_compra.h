// An order's currency as the editor shows it beside the code: "(" symbol ") " name, from
// ZEVRA_FIN.INDICE ("(R$) REAL").
#pragma once

#include "data/dataset.h"
#include "data/variant.h"

namespace directorders {

// Null for a code that names no currency.
data::Variant DescricaoMoeda(const data::Variant& codigoIndice);

// DESCRICAO_MOEDA_CIFRA of the order from its CODIGO_INDICE: an empty code clears it; an
// unknown one clears it after "ATENÇÃO! Moeda não localizada. Por favor verifique." (an
// error box). Raises nothing of its own, so a new order opens whatever its company's currency.
void CompletaMoeda(data::TDataSet& ordem);

}  // namespace directorders
