// The block's expressions that the interpreter computes without SQL (plsql_native.cpp).
#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "ast.h"
#include "db/nls.h"
#include "db/value.h"

namespace db::plsql {

class Frame;
struct Step;

// The plan of each expression node of one run of a block, made when the node first runs.
class NativeExpressions {
  public:
    NativeExpressions();
    ~NativeExpressions();
    NativeExpressions(const NativeExpressions&) = delete;
    NativeExpressions& operator=(const NativeExpressions&) = delete;

    // The value SQL would give the expression, or nothing when only SQL can compute it.
    std::optional<Value> value(const sql::Expr& expr, const Frame& frame, const NlsSettings& nls);
    // The same for a condition: 1, 0 or NULL; nothing unless the expression is a condition.
    std::optional<Value> condition(const sql::Expr& expr, const Frame& frame,
                                   const NlsSettings& nls);

  private:
    struct Plan;
    const Step* planOf(const sql::Expr& expr, const Frame& frame);
    std::unordered_map<const sql::Expr*, std::unique_ptr<Plan>> plans_;
};

}  // namespace db::plsql
