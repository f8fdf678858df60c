// The distribution table an item's distribution can be made from: the number typed in its
// field, its description, its lookup and the generation by the database.
#pragma once

#include <optional>
#include <string>

#include "data/variant.h"

namespace directorders {

// The number a text names, or none for one that is no whole number.
std::optional<long long> NumeroDaTabela(const std::string& texto);
// The table's DESCRICAO, or Null when the text names no table.
data::Variant DescricaoDaTabela(const std::string& texto);
// The lookup: "Tabela" (returned) and "Descrição".
std::string PesquisaTabelaRateioSql();
// The item's distribution made anew from the table, in a block that commits.
void GeraDistribuicao(long long tabela, const data::Variant& idItemCompra);
// btnGerarDistribuicao once the item is saved: nothing for an empty field; a text that names
// no table refused with its message before anything runs; else, after the user's Yes to the
// question naming the table's description, the generation. True when it ran.
bool GeraDistribuicaoDaTabela(const std::string& texto, const data::Variant& idItemCompra);

inline constexpr const char* kTabelaNaoLocalizada =
    "ATENÇÃO! Tabela Distribuição não localizada. Por favor verifique.";

}  // namespace directorders
