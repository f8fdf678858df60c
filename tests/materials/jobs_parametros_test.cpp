// The server jobs a parameter row keeps in step when it is saved in the editor, with the
// session's clock fixed: the delivery-deadline job at its hour today or tomorrow, a refused
// save that leaves no job, the shared reservation job moved to a new hour for every company
// that reserves, and the monitoring job with the first and the last company that monitors.
#include <gtest/gtest.h>

#include <string>

#include "parametros_fixture.h"

namespace {

using materials_test::ParametrosMateriaisTest;
using ui::DialogKind;

// Counts whole days, with the time of day as the fraction: kHoje + 8.0 / 24 is 08:00 on that day.
constexpr double kHoje = 46374;  // 18/12/2026

class JobsTest : public ParametrosMateriaisTest {
  protected:
    // Both arguments are pasted into the SQL, so an expression such as COUNT(*) works as a column,
    // but an empty number would break the statement. For a job that is gone, JOB reads as null and
    // COUNT(*) as 0.
    db::Value Job(const std::string& coluna, const std::string& numero) {
        return owner_->queryValue("SELECT " + coluna + " FROM DBA_JOBS WHERE JOB = " + numero);
    }
    // An empty text means the row holds no job number. The column is pasted in because a bind
    // variable can stand for a value, not for a column name.
    std::string Numero(const char* coluna, int empresa) {
        const db::Value numero = owner_->queryValue("SELECT TO_CHAR(" + std::string(coluna) +
                                                        ") FROM ZEVRA_MAT.PARAMETRO_MATERIAIS "
                                                        "WHERE CODIGO_EMPRESA = :1",
                                                    {empresa});
        return numero.isNull() ? "" : numero.text();
    }
    // Opens a window of its own and frees it at the end, so one test can edit several companies,
    // or the same one again, in turn.
    void AlteraEmpresa(int empresa, const std::function<void()>& step) {
        Open();
        Lista().Locate("CODIGO_EMPRESA", data::Variant(empresa));
        Edita([&] { ui::ClickControl(*window_->B_Altera); }, step);
        window_->Free();
        window_ = nullptr;
    }
};

struct Relogio {
    const char* name;
    // 8.5 is 08:30; the test divides it by 24 to get a fraction of a day.
    double agora;     // hours
    double primeira;  // the first run, in days from today
};

void PrintTo(const Relogio& c, std::ostream* os) {
    *os << c.name;
}

class PrazoEntrega : public JobsTest, public ::testing::WithParamInterface<Relogio> {};

TEST_P(PrazoEntrega, RunsFirstAtItsHourTodayOrTomorrow) {
    // The clock is fixed before the save, because the job's first run is worked out from it.
    Session().fixClock(kHoje + GetParam().agora / 24);
    AlteraEmpresa(1, [&] {
        Set("ENVIA_NOTIF_PRAZO_ENTREGA", "1");
        Set("ID_AUTO_TEXTO_PRAZO_ENTREGA", "1");
        Set("HR_EXECUCAO_PRAZO_ENTREGA", "09:00");
    });
    // GoogleTest evaluates the streamed message only on failure, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    const std::string numero = Numero("NUMERO_JOB_PRAZO_ENTREGA", 1);
    // Stops here, since Job() cannot build a query from an empty number.
    ASSERT_FALSE(numero.empty());
    // 09:00 is 0.375 of a day. At 08:30 it is still ahead, giving 46374.375; at 09:30 it has
    // passed, giving 46375.375.
    EXPECT_EQ(Job("NEXT_DATE", numero), db::Value::date(kHoje + GetParam().primeira + 9.0 / 24));
    // Oracle evaluates this text at each run to find the next date. The comparison is exact,
    // leading space included.
    EXPECT_EQ(Job("INTERVAL", numero), db::Value(" sysdate + 1"));
    EXPECT_EQ(Job("WHAT", numero),
              db::Value("BEGIN zevra.set_nls_parameters; "
                        "zevra_mat.pkg_ordem_compra.notificar_prazo_oc(1); COMMIT; END;"));
}

INSTANTIATE_TEST_SUITE_P(Clock, PrazoEntrega,
                         ::testing::Values(Relogio{"BeforeNine", 8.5, 0},
                                           Relogio{"AfterNine", 9.5, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Deleting the branch's row left its job running: made again, the row got a second daily
// notification. The job goes with the row, in the delete's transaction.
TEST_F(JobsTest, ADeletedRowTakesItsCompanysJobsAlong) {
    Session().fixClock(kHoje + 8.0 / 24);
    AlteraEmpresa(2, [&] {
        Set("ENVIA_NOTIF_PRAZO_ENTREGA", "1");
        Set("ID_AUTO_TEXTO_PRAZO_ENTREGA", "1");
        Set("HR_EXECUCAO_PRAZO_ENTREGA", "09:00");
    });
    ASSERT_TRUE(errors.empty()) << errors.front();
    // Read before the delete, because the number is lost with the row.
    const std::string numero = Numero("NUMERO_JOB_PRAZO_ENTREGA", 2);
    // Without this check, the later one for a missing job would pass even if none had ever been
    // created.
    ASSERT_FALSE(Job("JOB", numero).isNull());
    owner_->execute("DELETE ZEVRA_MAT.PARAMETRO_MATERIAIS_USUARIO_CP WHERE CODIGO_EMPRESA = 2");
    Open();
    Lista().Locate("CODIGO_EMPRESA", data::Variant(2));
    dialogs.Expect(DialogKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
    ui::ClickControl(*window_->B_Exclui);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_TRUE(Job("JOB", numero).isNull()) << "the branch's job is gone";
    EXPECT_FALSE(Job("JOB", "200000").isNull()) << "the head office still monitors";
}

TEST_F(JobsTest, ARefusedSaveLeavesNoJob) {
    Session().fixClock(kHoje + 8.0 / 24);
    dialogs.Expect(DialogKind::Warning,
                   "Ao marcar a opção \"Utiliza Workflow para Produtos\", o Motivo Inativar "
                   "Inclusão torna-se obrigatório");
    Open();
    // Two steps run in the same editor: the first tries to save, and the second runs with the
    // editor still open after the refusal.
    WhileOpen([&] { ui::ClickControl(*window_->B_Altera); },
              {[&] {
                   Set("ENVIA_NOTIF_PRAZO_ENTREGA", "1");
                   Set("ID_AUTO_TEXTO_PRAZO_ENTREGA", "1");
                   Set("HR_EXECUCAO_PRAZO_ENTREGA", "09:00");
                   Set("UTILIZA_WORKFLOW_PRODUTOS", "1");  // refused after the job step
                   ui::ClickControl(*Editor().B_Grava);
               },
               [&] {
                   // Counts the whole table, because a job left behind by the refused save would
                   // have no saved row pointing to it.
                   EXPECT_EQ(owner_->queryValue("SELECT COUNT(*) FROM DBA_JOBS"), db::Value(1))
                       << "only the demo's monitoring";
                   Editor().NO_Update = true;
                   Editor().Close();
               }});
    EXPECT_EQ(dialogs.Pending(), 0u);
}

TEST_F(JobsTest, AnotherHourMovesTheSharedReservationJobForEveryCompany) {
    Session().fixClock(kHoje + 8.0 / 24);
    AlteraEmpresa(2, [&] {
        Set("GERA_RESERVA_PREVENTIVA", "1");
        Set("ALMOXARIFADO_RESERVA", "3");
        // The hour is a fraction of a day typed with a decimal comma: 0,25 is 06:00. The job's
        // interval has it with a point.
        Set("HR_EXECUCAO_RESERVA", "0,25");
    });
    const std::string primeiro = Numero("NUMERO_JOB_RESERVA", 2);
    ASSERT_FALSE(primeiro.empty()) << (errors.empty() ? "" : errors.front());
    EXPECT_EQ(Job("INTERVAL", primeiro), db::Value("trunc(SYSDATE) + 1 +  0.25"));
    // At 08:00 today's 06:00 has passed, so the first run is tomorrow: 46374 + 1.25.
    EXPECT_EQ(Job("NEXT_DATE", primeiro), db::Value::date(kHoje + 1.25));

    // The dialog quotes the hour set through company 2, while company 1 is asking for 0,3125,
    // which is 07:30.
    dialogs.Expect(DialogKind::Confirmation,
                   "Atenção! Já existe um outro JOB cadastrado no horário: 06:00  , deseja "
                   "realmente alterar o horário do JOB?",
                   ui::mrYes);
    AlteraEmpresa(1, [&] {
        Set("GERA_RESERVA_PREVENTIVA", "1");
        Set("ALMOXARIFADO_RESERVA", "3");
        Set("HR_EXECUCAO_RESERVA", "0,3125");
    });
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(dialogs.Pending(), 0u);
    const std::string segundo = Numero("NUMERO_JOB_RESERVA", 1);
    // The job is replaced, not altered: the new one has another number and the old one must be
    // gone.
    EXPECT_NE(segundo, primeiro) << "created again";
    EXPECT_EQ(Job("COUNT(*)", primeiro), db::Value(0));
    EXPECT_EQ(Job("INTERVAL", segundo), db::Value("trunc(SYSDATE) + 1 +  0.3125"));
    // Company 2 was not edited this time, yet its row has to follow the shared job. Oracle's text
    // form of the number drops the zero before the comma.
    EXPECT_EQ(Stored("HR_EXECUCAO_RESERVA"), (std::vector<std::string>{",3125", ",3125"}))
        << "both companies at the new hour";
}

// Company 1 is the only one monitoring at the start, so clearing its flag removes the job and
// setting it again brings it back.
TEST_F(JobsTest, TheMonitoringJobGoesWithTheLastCompanyThatMonitorsAndComesBackWithTheFirst) {
    dialogs.Expect(DialogKind::Information,
                   "Serviço de monitoramento EXCLUÍDO com sucesso! (Job 200000)");
    AlteraEmpresa(1, [&] { Set("MONITORAR_PROCESSA_COMPRA", "0"); });
    EXPECT_EQ(Job("COUNT(*)", "200000"), db::Value(0));
    // Unlike the reservation job, this one returns under the same number, 200000.
    dialogs.Expect(DialogKind::Information,
                   "Serviço de monitoramento CRIADO com sucesso! (Job 200000)");
    AlteraEmpresa(1, [&] { Set("MONITORAR_PROCESSA_COMPRA", "1"); });
    EXPECT_EQ(Job("COUNT(*)", "200000"), db::Value(1));
    // A save that leaves the flag alone must neither create nor remove the job, so no dialog is
    // registered for it.
    AlteraEmpresa(1, [&] { Set("COMPLEMENTO_TITULO", "Sem mudança no monitoramento"); });
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
