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
// The item's distribution made anew from the table: all its rows or none, in the caller's
// transaction (committed at once outside one).
void GeraDistribuicao(long long tabela, const data::Variant& idItemCompra);
// btnGerarDistribuicao: the table to make the distribution from, none for an empty field; a text
// that names no table refused with its message; else the table once the user said Yes to the
// question naming its description.
std::optional<long long> TabelaConfirmada(const std::string& texto);

inline constexpr const char* kTabelaNaoLocalizada =
    "ATENÇÃO! Tabela Distribuição não localizada. Por favor verifique.";

}  // namespace directorders
