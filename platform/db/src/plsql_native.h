// The block's expressions that the interpreter computes without SQL (plsql_native.cpp).
#pragma once

#include <optional>

#include "plsql_internal.h"

namespace db::plsql {

// The value SQL would give the expression, or nothing when only SQL can compute it.
std::optional<Value> nativeValue(const sql::Expr& expr, const Frame& frame, const NlsSettings& nls);
// The same for a condition: 1, 0 or NULL; nothing unless the expression is a condition.
std::optional<Value> nativeCondition(const sql::Expr& expr, const Frame& frame,
                                     const NlsSettings& nls);

}  // namespace db::plsql
