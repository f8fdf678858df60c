// The interpreter of anonymous PL/SQL blocks. It walks the block's tree and hands every
// expression, condition and embedded statement to the translator, so that
//     IF v_total > :limite THEN ...
// runs as the one-row query "SELECT CASE WHEN ?1 > ?2 THEN 1 WHEN NOT ... END" with the
// variable and the bind as parameters: SQL and PL/SQL share one set of semantics, and each
// node is translated and prepared once per cached block.
#pragma once

#include <string>
#include <vector>

#include "db/types.h"
#include "db/value.h"
#include "session_impl.h"

namespace db {

// A ":NAME" of the block as the caller bound it; OUT and IN OUT values are written back.
struct BlockParameter {
    std::string name;  // upper case, without the colon
    Value value;
    ParamMode mode = ParamMode::In;
};

// Runs statement.tree->block inside the caller's atomic scope; the block's COMMIT and
// ROLLBACK go to the session, which starts that scope over itself. An error no handler
// catches leaves as the OraError it is.
void runBlock(SessionImpl& session, CachedStatement& statement, std::vector<BlockParameter>& binds);

}  // namespace db
