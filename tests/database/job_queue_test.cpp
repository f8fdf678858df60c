// The engine's job queue on the demo database: the package's calls inside the caller's
// transaction, the numbers the queue gives, and the runner that runs the due jobs and moves
// their dates as the server does, with the clock fixed at 18/12/2026 10:00.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "database/job_runner.h"
#include "db/error.h"
#include "demo_fixture.h"

namespace {

// Queues jobs through the package on a demo database opened as its owner, reads them back from
// DBA_JOBS with Coluna, and lets ExecutaJobsPendentes run the ones that are due. Dates are day
// numbers with the time as a fraction, so 1.0 / 24 is one hour and adding 1 means the same time
// tomorrow. SetUp must fix the clock before a test queues or runs a job, because due dates and
// evaluated intervals are compared with kDezHoras exactly.
constexpr double kDezHoras = 46374 + 10.0 / 24;  // 18/12/2026 10:00

class JobQueueTest : public DemoDatabaseTest {
  protected:
    void SetUp() override {
        owner_ = db::Session::openAsOwner(path_);
        owner_->fixClock(kDezHoras);
    }

    // A daily job of the deadline notification of company 1, first run at the given moment.
    void CriaJob(int job, double primeira, const std::string& bloco) {
        // The interval travels as text and is evaluated when the job runs: job 7, due at 09:00 but
        // run at 10:00, is next due tomorrow at 10:00, not at 09:00.
        owner_->execute(
            "BEGIN ZEVRA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO(:1, :2, ' sysdate + 1', :3); END;",
            {job, db::Value::date(primeira), bloco});
    }

    // The column name is pasted into the SQL, so an expression works too: COUNT(*) gives 0 for a
    // job that is not queued.
    db::Value Coluna(const std::string& coluna, int job) {
        return owner_->queryValue("SELECT " + coluna + " FROM DBA_JOBS WHERE JOB = :1", {job});
    }

    std::unique_ptr<db::Session> owner_;
};

constexpr const char* kPrazo =
    "BEGIN zevra.set_nls_parameters; zevra_mat.pkg_ordem_compra.notificar_prazo_oc(1); COMMIT; "
    "END;";

TEST_F(JobQueueTest, TheDemoMonitorsItsPurchasesAndNewNumbersComeFromTheQueue) {
    EXPECT_EQ(Coluna("INTERVAL", 200000), db::Value("SYSDATE + 1/24"));
    const db::Value primeiro =
        owner_->queryValue("SELECT ZEVRA.PKG_NOTIFICACAO.NOVO_JOB FROM DUAL");
    const db::Value segundo = owner_->queryValue("SELECT ZEVRA.PKG_NOTIFICACAO.NOVO_JOB FROM DUAL");
    EXPECT_NE(primeiro, segundo) << "no two sessions take the same number";
}

TEST_F(JobQueueTest, CallsBelongToTheCallersTransaction) {
    owner_->startTransaction();
    CriaJob(7, kDezHoras + 1, kPrazo);
    // This drop leaves job 7 alone; what it removes is looked for under 200000 after the rollback.
    owner_->execute("BEGIN ZEVRA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO; END;");
    EXPECT_EQ(Coluna("COUNT(*)", 7), db::Value(1));
    owner_->rollback();
    EXPECT_EQ(Coluna("COUNT(*)", 7), db::Value(0)) << "a refused save leaves no job";
    EXPECT_EQ(Coluna("COUNT(*)", 200000), db::Value(1)) << "nor drops one";
    CriaJob(7, kDezHoras + 1, kPrazo);
    try {
        CriaJob(7, kDezHoras + 1, kPrazo);
        ADD_FAILURE() << "a number already queued";
    } catch (const db::OraError& e) {
        EXPECT_EQ(e.code(), 20110);
    }
}

TEST_F(JobQueueTest, TheRunnerRunsTheDueJobsAndMovesTheirDates) {
    CriaJob(7, kDezHoras - 1.0 / 24, kPrazo);  // due an hour ago
    CriaJob(8, kDezHoras + 1.0 / 24, kPrazo);  // due in an hour
    // Due since yesterday, so it must come out before job 7 although it was queued last.
    CriaJob(9, kDezHoras - 1, "BEGIN RAISE_APPLICATION_ERROR(-20999, 'falhou'); END;");

    const auto executados = database::ExecutaJobsPendentes(*owner_);
    ASSERT_EQ(executados.size(), 2u);
    EXPECT_EQ(executados[0].job, 9);
    EXPECT_NE(executados[0].erro.find("falhou"), std::string::npos);
    EXPECT_EQ(executados[1].job, 7);
    EXPECT_TRUE(executados[1].erro.empty()) << executados[1].erro;

    EXPECT_EQ(Coluna("LAST_DATE", 7), db::Value::date(kDezHoras));
    EXPECT_EQ(Coluna("NEXT_DATE", 7), db::Value::date(kDezHoras + 1)) << "its interval, evaluated";
    EXPECT_EQ(Coluna("FAILURES", 7), db::Value(0));
    EXPECT_TRUE(Coluna("LAST_DATE", 8).isNull()) << "not due";
    EXPECT_EQ(Coluna("FAILURES", 9), db::Value(1));
    EXPECT_TRUE(Coluna("LAST_DATE", 9).isNull());
    EXPECT_EQ(owner_->queryValue("SELECT COUNT(*) FROM ZEVRA.JOB_CHAMADA WHERE PROCEDIMENTO = "
                                 "'ZEVRA_MAT.PKG_ORDEM_COMPRA.NOTIFICAR_PRAZO_OC' AND "
                                 "CODIGO_EMPRESA = 1"),
              db::Value(1));
    // Job 9 failed, yet it is not due again at the same clock time, so a failure does not make the
    // runner repeat it at once.
    EXPECT_TRUE(database::ExecutaJobsPendentes(*owner_).empty()) << "nothing due any more";
}

}  // namespace
