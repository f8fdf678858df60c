// The statements that write cached changes, each parsed and prepared once while a query's
// changes are applied: 1,000 edited rows of one table run one UPDATE text 1,000 times, bound
// anew for each row. A statement of comments only runs nothing; every other one must touch
// exactly one row.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "data/database.h"
#include "data/params.h"
#include "data/query.h"

namespace data::detail {

class UpdateStatements {
  public:
    explicit UpdateStatements(TDatabase& database) : database_(database) {}

    // Binds every parameter through bind and runs the statement.
    void Run(const std::string& sql, const std::function<void(TParam&)>& bind);

  private:
    TDatabase& database_;
    std::unordered_map<std::string, std::unique_ptr<TQuery>> statements_;  // null: comments only
};

}  // namespace data::detail
