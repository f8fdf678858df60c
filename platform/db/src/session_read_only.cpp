// A read-only session refuses in the engine before anything is locked or begun, and asks its
// store to refuse too, so that a write the engine did not see coming (a routine registered as
// reading that writes) still fails: SQLite's query_only on the file, the server's read-only
// transactions there (what a standby imposes by itself).
#include "error_internal.h"
#include "session_impl.h"

namespace db {

void SessionImpl::makeReadOnly() {
    if (server_)
        makeClientCallTables();
    store_->execute(server_ ? "SET default_transaction_read_only = on" : "PRAGMA query_only = ON");
    readOnly_ = true;
}

void SessionImpl::refuseWhenReadOnly() const {
    if (readOnly_)
        throw errors::oraError<16000>("");
}

}  // namespace db
