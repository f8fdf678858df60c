// The list's columns by what the generated statements do with them, in one place. The list
// reads ZEVRA_MAT.V_ORDEM_COMPRA_DIRETA with four columns of its own and writes the row back
// to ZEVRA_MAT.ORDEM_COMPRA (its update table), found by the order's key: every column of the
// view that is the order's own is written as the order changes; the texts the view shows
// beside the order and the list's own columns are never written and never required. A column
// added to the view is written unless it is named below (the tests hold the two sets to the
// table's columns).
#pragma once

#include <string>
#include <vector>

#include "data/dataset.h"

namespace directorders {

// ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA.
const std::vector<std::string>& ChaveDaOrdem();
// The view's texts (supplier, category, currency, company, delivery place, carrier, origin,
// situation) and the list's SELECIONADO, DESCRICAO_EMPRESA, DESCRICAO_MOEDA_CIFRA and
// SITUACAO_COMPRA_DESCRICAO.
const std::vector<std::string>& ColunasSoExibidas();
// The amounts shown as "###,###,##0.00".
const std::vector<std::string>& ColunasDeValor();

// The provider flags and display formats of the list's open query.
void MarcaColunasDaLista(data::TDataSet& ordens);

}  // namespace directorders
