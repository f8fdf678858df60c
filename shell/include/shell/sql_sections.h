// Switchable sections of a statement: optional SQL between markers that code turns on and
// off without parsing SQL. A live section of name PENDENTE is
//     /*PENDENTE(I)*/ AND X = :X /*PENDENTE(F)*/
// and the same section disabled is one comment, with its colons doubled so that its
// parameters are no parameters while it is off:
//     /*PENDENTE(R) AND X = ::X PENDENTE(R)*/
#pragma once

#include <string>

#include "data/query.h"
#include "rtl/string_list.h"

namespace shell {

// Switches every section of every listed name in the text to live (enable) or disabled.
std::string AtivaTrechosSQL(const std::string& sql, const rtl::TStringList& names, bool enable);

// The same on the query's SQL, written back whole; that closes the query, and the caller sets
// its parameters and opens it again.
void AtivaTrechosSQL(data::TQuery& query, const rtl::TStringList& names, bool enable);

}  // namespace shell
