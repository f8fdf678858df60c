/*
 * Runs the due jobs of ZEVRA.JOB_FILA one after another on the caller's session, earliest first. A
 * job's pending work and its new schedule share one commit, so a later failure does not undo them.
 * The result has one entry per job tried, its error text empty on success.
 */
#include "database/job_runner.h"

#include <exception>

namespace database {

namespace {

constexpr int kFalhasAteQuebrar = 16;

}  // namespace

std::vector<JobExecutado> ExecutaJobsPendentes(db::Session& session) {
    std::vector<JobExecutado> executados;
    const auto pendentes = session.query(
        "SELECT JOB, WHAT, INTERVAL FROM ZEVRA.JOB_FILA\n"
        " WHERE BROKEN = 'N' AND NEXT_DATE <= SYSDATE ORDER BY NEXT_DATE, JOB");
    for (const auto& pendente : pendentes) {
        const db::Value job = pendente[0];
        const db::Value inicio = session.queryValue("SELECT SYSDATE FROM DUAL");
        // The interval is the queue's own text, written by the package: the server too
        // evaluates it as an expression.
        const std::string proxima = "SELECT " + pendente[2].text() + " FROM DUAL";
        std::string erro;
        try {
            session.execute(pendente[1].text());
            const db::Value seguinte = session.queryValue(proxima);
            // Dates differ in days, so 0.0005 becomes 43.2 seconds.
            const double segundos =
                (session.queryValue("SELECT SYSDATE FROM DUAL").dayNumber() - inicio.dayNumber()) *
                86400;
            session.execute(
                "UPDATE ZEVRA.JOB_FILA SET LAST_DATE = :1, THIS_DATE = NULL, NEXT_DATE = :2,\n"
                "       FAILURES = 0, TOTAL_TIME = TOTAL_TIME + :3\n"
                " WHERE JOB = :4",
                {inicio, seguinte, segundos, job});
            session.commit();
        } catch (const std::exception& e) {
            erro = e.what();
            // Drops the failed job's uncommitted work, so that the commit below keeps only the
            // failure count and next date.
            if (session.inTransaction())
                session.rollback();
            // FAILURES on the right is the value before the update: 14 gives 15 and 'N', 15 gives
            // 16 and 'Y', after which the queue query skips the job.
            session.execute(
                "UPDATE ZEVRA.JOB_FILA SET FAILURES = FAILURES + 1, NEXT_DATE = :1,\n"
                "       BROKEN = CASE WHEN FAILURES + 1 >= :2 THEN 'Y' ELSE 'N' END\n"
                " WHERE JOB = :3",
                {session.queryValue(proxima), kFalhasAteQuebrar, job});
            session.commit();
        }
        executados.push_back({job.asInteger(), erro});
    }
    return executados;
}

}  // namespace database
