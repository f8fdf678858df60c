// The statement of the word-search lookups and its rewrites. A lookup wraps the caller's
// SELECT and keeps its search condition and its sort on their own lines after the markers:
//     SELECT * FROM (
//     SELECT CODIGO, NOME FROM ZEVRA.USUARIO
//     )
//     /* Clausula WHERE */
//     WHERE UPPER("NOME") LIKE :PESQUISA_VALOR
//     /* Clausula ORDER BY */
//     ORDER BY "NOME"
// A new search replaces the line after the WHERE marker and keeps the sort; a title click
// replaces everything after the ORDER BY marker and keeps the search. The value a user types
// travels only in the bound text parameter PESQUISA_VALOR, a name the callers' statements
// do not use.
#pragma once

#include <array>
#include <string>

#include "data/query.h"
#include "rtl/string_list.h"

namespace framework {

inline constexpr const char* kMarcadorWhere = "/* Clausula WHERE */";
inline constexpr const char* kMarcadorOrderBy = "/* Clausula ORDER BY */";
inline constexpr const char* kParametroPesquisa = "PESQUISA_VALOR";

// The operators of the lookups that confirm a single match, in the order of their lists;
// callers pass a 1-based position in it.
inline constexpr std::array<const char*, 9> kOperadoresPesquisa5 = {
    "Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"};

// The case options of the search: Upper or Lower of both sides, or the column as it is.
enum class CaixaPesquisa { Maiusculas, Minusculas, Identico };

// One comparison: the text after the column expression and the value to bind.
struct PredicadoPesquisa {
    std::string texto;
    std::string valor;
};

// "Contendo", "Iniciado", "Finalizado" compare with LIKE and a pattern in which the value's
// own %, _ and \ are escaped, so they match literally; "=", "<", "<=", ">", ">=", "<>" with
// the value itself. The value is trimmed at both ends; another operator raises.
PredicadoPesquisa Predicado(const std::string& operador, const std::string& valor);

// A field name in double quotes, an inner double quote doubled.
std::string NomeEntreAspas(const std::string& campo);

// The lines of the wrapped statement; a non-empty orderField adds its ORDER BY line.
rtl::TStringList EnvolvePesquisa(const std::string& sql, const std::string& orderField = "");

// The lines of the multi-select lookup's wrapped statement: the caller's statement as the
// subquery T between the markers, with no sort.
rtl::TStringList EnvolvePesquisaComAlias(const std::string& sql);

// Replaces the search condition after the last WHERE marker (up to the last ORDER BY
// marker) by the condition on the field; the value goes to the query's search parameter.
void AplicaPesquisa(data::TQuery& query, const std::string& campo, const std::string& operador,
                    const std::string& valor, CaixaPesquisa caixa);

// Replaces everything from the last ORDER BY marker by an ascending sort on the field (the
// marker is appended when there is none).
void OrdenaPesquisa(data::TQuery& query, const std::string& campo);

}  // namespace framework
