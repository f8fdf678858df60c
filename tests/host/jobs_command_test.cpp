// erp-host jobs on a fresh demo database: one run of the due jobs, a line for each, and the
// exit status 1 when one of them failed.
#include <gtest/gtest.h>

#include "db/session.h"
#include "run_host.h"
#include "support/demo_database.h"

namespace {

TEST(JobsCommand, RunsTheDueJobsOnceAndSaysWhichFailed) {
    support::TempDir dir;
    const std::string path = support::freshDemoDatabase(dir);
    {
        auto owner = db::Session::openAsOwner(path);
        owner->execute("UPDATE ZEVRA.JOB_FILA SET NEXT_DATE = SYSDATE - 1 WHERE JOB = 200000");
        owner->execute(
            "INSERT INTO ZEVRA.JOB_FILA (JOB, LOG_USER, NEXT_DATE, INTERVAL, WHAT) VALUES "
            "(7, 'ZEVRA', SYSDATE - 1, 'SYSDATE + 1', 'BEGIN ZEVRA.TAREFA_INEXISTENTE; END;')");
    }
    HostRun run = runHost(dir, {"jobs", path});
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.out.find("job 7 failed: ORA-"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("job 200000 ran\n"), std::string::npos) << run.out;

    HostRun again = runHost(dir, {"jobs", path});
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.out, "") << "nothing is due any more";
}

}  // namespace
