// The runner of the engine's job queue (ZEVRA.JOB_FILA, read as SYS.DBA_JOBS), as the server
// runs its jobs: each job whose NEXT_DATE is due and that is not broken runs its block once;
// then LAST_DATE is the moment it started and NEXT_DATE its INTERVAL evaluated at that point
// (" sysdate + 1" a day later). A failed block is rolled back, counts a failure and runs
// again at its next date; the sixteenth failure in a row marks the job broken.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "db/session.h"

namespace database {

struct JobExecutado {
    std::int64_t job;
    // Empty when the block ran; else the error it raised.
    std::string erro;
};

// Runs the due jobs once, in order of their next date, on the session; each job commits on
// its own.
std::vector<JobExecutado> ExecutaJobsPendentes(db::Session& session);

}  // namespace database
