// ZEVRA.PKG_NOTIFICACAO: the job queue's calls (ZEVRA.JOB_FILA, read as SYS.DBA_JOBS), run in
// the caller's session and transaction, so a save that is rolled back undoes its jobs too.
//   CRIAR_JOB_NOTIFICACAO                       the purchase monitoring, job 200000, hourly
//   CRIAR_JOB_NOTIFICACAO(7, next, ' sysdate + 1', 'BEGIN ... END;')   job 7 at next, daily
//   DROP_JOB_NOTIFICACAO / DROP_JOB_NOTIFICACAO(7)                      drops the job
//   NOVO_JOB                                     a new job number, from the queue's sequence
// A job number already in the queue is refused with ORA-20110; dropping a job that is not
// there changes nothing. The task procedures the jobs run lie outside this system: here they
// only record their call in ZEVRA.JOB_CHAMADA.
#include <string>

#include "db/routines.h"
#include "db/session.h"
#include "routine_tables.h"

namespace database {
namespace {

constexpr int kJobMonitoramento = 200000;
constexpr const char* kIntervaloMonitoramento = "SYSDATE + 1/24";
constexpr const char* kMonitoramento =
    "BEGIN ZEVRA.SET_NLS_PARAMETERS; ZEVRA.PKG_NOTIFICACAO.MONITORAR_PROCESSO_COMPRA; COMMIT; "
    "END;";

db::Value criarJob(db::Session& session, std::vector<db::Value>& args) {
    const bool monitoramento = args.at(0).isNull();
    const db::Value job = monitoramento ? db::Value(kJobMonitoramento) : args.at(0);
    if (session.queryValue("SELECT COUNT(*) FROM ZEVRA.JOB_FILA WHERE JOB = :1", {job})
            .asInteger() != 0) {
        db::raiseApplicationError(
            20110, "O job " + std::to_string(job.asInteger()) + " já existe na fila.");
    }
    if (monitoramento) {
        session.execute(
            "INSERT INTO ZEVRA.JOB_FILA (JOB, LOG_USER, NEXT_DATE, INTERVAL, WHAT) "
            "VALUES (:1, USER, SYSDATE + 1/24, :2, :3)",
            {job, kIntervaloMonitoramento, kMonitoramento});
    } else {
        session.execute(
            "INSERT INTO ZEVRA.JOB_FILA (JOB, LOG_USER, NEXT_DATE, INTERVAL, WHAT) "
            "VALUES (:1, USER, :2, :3, :4)",
            {job, args.at(1), args.at(2), args.at(3)});
    }
    return {};
}

db::Value dropJob(db::Session& session, std::vector<db::Value>& args) {
    const db::Value job = args.at(0).isNull() ? db::Value(kJobMonitoramento) : args.at(0);
    session.execute("DELETE FROM ZEVRA.JOB_FILA WHERE JOB = :1", {job});
    return {};
}

db::Value novoJob(db::Session& session, std::vector<db::Value>&) {
    return session.queryValue("SELECT ZEVRA.SQ_JOB_FILA.NEXTVAL FROM DUAL");
}

// A task procedure outside this system: its call, with the company when it takes one.
db::RoutineBody registraChamada(const char* procedimento) {
    return [procedimento](db::Session& session, std::vector<db::Value>& args) -> db::Value {
        session.execute(
            "INSERT INTO ZEVRA.JOB_CHAMADA (PROCEDIMENTO, CODIGO_EMPRESA, DATA) "
            "VALUES (:1, :2, SYSDATE)",
            {procedimento, args.empty() ? db::Value() : args.at(0)});
        return {};
    };
}

}  // namespace

std::vector<db::RoutineDef> pkgNotificacaoRoutines() {
    using db::OraType;
    const auto empresa = [] { return std::vector{in("P_CODIGO_EMPRESA", OraType::Number)}; };
    return {
        {"ZEVRA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO",
         {optional("P_JOB", OraType::Number, {}), optional("P_NEXT_DATE", OraType::Date, {}),
          optional("P_INTERVAL", OraType::Varchar2, {}), optional("P_WHAT", OraType::Varchar2, {})},
         false,
         OraType::Unknown,
         criarJob},
        {"ZEVRA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO",
         {optional("P_JOB", OraType::Number, {})},
         false,
         OraType::Unknown,
         dropJob},
        {"ZEVRA.PKG_NOTIFICACAO.NOVO_JOB", {}, true, OraType::Number, novoJob},
        {"ZEVRA.PKG_NOTIFICACAO.MONITORAR_PROCESSO_COMPRA",
         {},
         false,
         OraType::Unknown,
         registraChamada("ZEVRA.PKG_NOTIFICACAO.MONITORAR_PROCESSO_COMPRA")},
        {"ZEVRA_MAT.PKG_ORDEM_COMPRA.NOTIFICAR_PRAZO_OC", empresa(), false, OraType::Unknown,
         registraChamada("ZEVRA_MAT.PKG_ORDEM_COMPRA.NOTIFICAR_PRAZO_OC")},
        {"ZEVRA_MAT.PKG_REQUISICAO.CANCELAR_REQUISICAO_AUTOMATICA", empresa(), false,
         OraType::Unknown,
         registraChamada("ZEVRA_MAT.PKG_REQUISICAO.CANCELAR_REQUISICAO_AUTOMATICA")},
        {"ZEVRA_MAN.PKG_PREVENTIVA_EQUIPAMENTO.GERA_REQUISICAO_RESERVADO",
         {},
         false,
         OraType::Unknown,
         registraChamada("ZEVRA_MAN.PKG_PREVENTIVA_EQUIPAMENTO.GERA_REQUISICAO_RESERVADO")},
    };
}

}  // namespace database
