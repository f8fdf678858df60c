// erp-host jobs DB: runs the due jobs of the database's job queue once and says what ran, one
// line a job ("job 7 ran", "job 8 failed: ORA-..."); a timer calls it as the server's job
// queue would run them. Exits 1 when a job failed.
#include <iostream>

#include "database/database.h"
#include "database/job_runner.h"
#include "host/arguments.h"
#include "host/commands.h"
#include "host/database_location.h"

namespace host {

int runJobs(const std::vector<std::string>& args) {
    Arguments arguments(args, {});
    const DatabaseLocation database = databaseLocation(arguments.single("database"));
    database::registerRoutines();
    auto session = db::Session::openAsOwner(database.text);
    int status = 0;
    for (const database::JobExecutado& executado : database::ExecutaJobsPendentes(*session)) {
        if (executado.erro.empty()) {
            std::cout << "job " << executado.job << " ran\n";
        } else {
            std::cout << "job " << executado.job << " failed: " << executado.erro << "\n";
            status = 1;
        }
    }
    return status;
}

}  // namespace host
