// The title-click sorts of the browse windows as rewriters of a statement's text. A sort
// stands after the marker "/* Clausula ORDER BY */": everything from the marker on is the
// old sort, which the new one replaces.
#pragma once

#include <string>

namespace framework {

inline constexpr const char* kClausulaOrderBy = "/* Clausula ORDER BY */";
inline constexpr const char* kClausulaWhere = "/* Clausula WHERE */";

// The field name in double quotes. A name holding a double quote cannot be written as a
// quoted name and is refused.
std::string CampoEntreAspas(const std::string& campo);

// Sorted by the field ascending, or descending when the statement is sorted ascending by it
// now (the direction is recorded in a comment behind the ORDER BY). A statement without the
// marker is wrapped as an inner query first.
std::string OrdemAlternada(const std::string& sql, const std::string& campo);

// Sorted by the field ascending, without the direction comment; otherwise as OrdemAlternada.
std::string OrdemAscendente(const std::string& sql, const std::string& campo);

// The grid-pack form, line by line: the last line holding the ORDER BY marker and all lines
// after it are dropped (a marker on the first line does not count), the WHERE marker is
// added when the statement has none, then the ORDER BY marker and the ascending sort.
std::string OrdemAscendenteNosMarcadores(const std::string& sql, const std::string& campo);

}  // namespace framework
