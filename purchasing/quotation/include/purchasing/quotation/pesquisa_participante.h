// The searches of the supplier picker as text: the condition of each operator on the bound
// value :pParametro, the value as it is bound, and the rewrite of a list's statement between
// its WHERE and ORDER BY markers. Only the field and the operator, chosen from fixed lists,
// become SQL text; what the user types is always the bound value.
#pragma once

#include <string>

namespace purchasing {

// The field and operator boxes' entries, in their order.
inline constexpr const char* kCamposPesquisa[] = {"Fornecedor", "Razão Social", "Nome Fantasia",
                                                  "CNPJ"};
inline constexpr const char* kOperadoresPesquisa[] = {
    "Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"};
inline constexpr int kCampoCnpj = 3;

// The condition of the operator on :pParametro. The three LIKE operators match a typed "%",
// "_" or "\" as itself (see ValorPesquisa).
std::string Predicado(const std::string& operador);

// The text's digits only, in order.
std::string RetiraString(const std::string& texto);

// The value bound to :pParametro: the typed text in upper case (only its digits for the CNPJ
// field), with the LIKE wildcards escaped for the LIKE operators.
std::string ValorPesquisa(int campo, const std::string& operador, const std::string& texto);

// The condition line of a list: the suggested list compares its outer column, the list of all
// the others its inner query's column and closes that query again.
std::string CondicaoSugeridos(int campo, const std::string& operador);
std::string CondicaoTodos(int campo, const std::string& operador);

// The statement with the lines from the WHERE marker up to the ORDER BY marker replaced by the
// marker and the condition.
std::string TrocaCondicao(const std::string& sql, const std::string& condicao);
// The statement with everything from the ORDER BY marker replaced by the marker and an
// ascending order by the column.
std::string TrocaOrdem(const std::string& sql, const std::string& coluna);

}  // namespace purchasing
