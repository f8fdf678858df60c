// How a lookup window shows its rows: pgSingle without the search panel, pgWordSearch with
// it. The order is the lookup windows' contract with their callers.
#pragma once

namespace framework {

enum pgStyle { pgSingle, pgWordSearch };

}  // namespace framework
