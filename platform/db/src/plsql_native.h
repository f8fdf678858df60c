// The block's expressions that the interpreter computes without SQL (plsql_native.cpp).
#pragma once

#include <memory>
#include <unordered_map>

#include "ast.h"
#include "db/nls.h"
#include "db/value.h"

namespace db::plsql {

class Frame;

// The plan of each expression node of one run of a block, made when the node first runs.
class NativeExpressions {
  public:
    NativeExpressions();
    ~NativeExpressions();
    NativeExpressions(const NativeExpressions&) = delete;
    NativeExpressions& operator=(const NativeExpressions&) = delete;

    struct Plan;
    // The plan of an expression the interpreter computes, null where only SQL can compute it;
    // conditionPlan the same for a condition.
    const Plan* plan(const sql::Expr& expr, const Frame& frame);
    const Plan* conditionPlan(const sql::Expr& expr, const Frame& frame);
    // What SQL would give: the value, or whether the condition holds.
    Value value(const Plan& plan, const Frame& frame, const NlsSettings& nls) const;
    bool holds(const Plan& plan, const Frame& frame, const NlsSettings& nls) const;

  private:
    std::unordered_map<const sql::Expr*, std::unique_ptr<Plan>> plans_;
};

}  // namespace db::plsql
