// Running one statement that writes one cached change.
#pragma once

#include <functional>
#include <string>

#include "data/database.h"
#include "data/params.h"

namespace data::detail {

// Binds every parameter through bind, runs the statement and raises unless it touched
// exactly one row.
void RunUpdateStatement(TDatabase& database, const std::string& sql,
                        const std::function<void(TParam&)>& bind);

}  // namespace data::detail
