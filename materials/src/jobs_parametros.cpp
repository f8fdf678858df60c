/*
 * Keeps the database's scheduled jobs in step with a company's parameter row. The routines compare
 * the row's option, hour and job number with what is queued, then remove, create or reuse a job
 * and, for numbered ones, write the number back into the row, which must therefore be open for
 * editing. The delivery-deadline and cancellation jobs belong to one company. The reserve and
 * monitoring jobs are shared, so other companies are consulted before such a job is dropped for
 * good.
 */
#include "materials/jobs_parametros.h"
#include "materials/statements.h"

#include <charconv>
#include <cmath>

#include "rtl/exceptions.h"
#include "rtl/strings.h"
#include "shell/text_routines.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"

namespace materials {

namespace {

// The monitoring job has one fixed number, which the messages at the end repeat as text; change
// them together.
constexpr double kJobMonitoramento = 200000;

// Ties the option, hour and job-number columns of the parameter row to the procedure that the job
// calls with the company's code.
struct JobDaEmpresa {
    const char* opcao;
    const char* hora;
    const char* numero;
    const char* procedimento;
    bool horaEmTexto;  // "HH:MM" rather than a day fraction
};

constexpr JobDaEmpresa kPrazoEntrega{"ENVIA_NOTIF_PRAZO_ENTREGA", "HR_EXECUCAO_PRAZO_ENTREGA",
                                     "NUMERO_JOB_PRAZO_ENTREGA",
                                     "zevra_mat.pkg_ordem_compra.notificar_prazo_oc", true};
constexpr JobDaEmpresa kCancelamento{
    "CANCELAR_REQUISICAO_AUTOMATIC", "HR_EXECUCAO_CANCELAMENTO_REQ", "NUMERO_JOB_CANCELAMENTO_REQ",
    "zevra_mat.pkg_requisicao.cancelar_requisicao_automatica", false};

// A null option counts as switched off.
bool Ligado(const data::TField& campo) {
    return !campo.IsNull() && campo.AsFloat() == 1;
}

bool Incluindo(const data::TDataSet& registro) {
    return registro.State() == data::TDataSetState::dsInsert;
}

// An empty value equals only an empty value.
bool Mudou(const data::TField& campo) {
    const data::Variant antes = campo.OldValue();
    if (antes.IsNull() || campo.IsNull())
        return antes.IsNull() != campo.IsNull();
    return antes.ToString() != campo.AsString();
}

bool JobExiste(const data::Variant& numero) {
    auto job = shell::NewQuery(statements::JobExiste);
    job->ParamByName("JOB").SetValue(numero);
    job->Open();
    return job->FieldByName("QUANTIDADE").AsFloat() > 0;
}

// The queue's own next number, so that two sessions never take the same one.
double NovoNumeroJob() {
    auto numero = shell::NewQuery(statements::NovoNumeroJob);
    numero->Open();
    return numero->FieldByName("NUMERO").AsFloat();
}

void RemoveJob(const data::Variant& numero) {
    auto remove = shell::NewQuery(statements::RemoveJob);
    remove->ParamByName("JOB").SetValue(numero);
    remove->ExecSQL();
}

// The first run is a date, but the repetition is passed as expression text, from which the later
// runs are worked out.
void CriaJob(double numero, rtl::TDateTime primeira, const std::string& intervalo,
             const std::string& bloco) {
    auto cria = shell::NewQuery(statements::CriaJob);
    cria->ParamByName("JOB").SetAsFloat(numero);
    cria->ParamByName("NEXT_DATE").SetAsDateTime(primeira);
    cria->ParamByName("INTERVALO").SetAsString(intervalo);
    cria->ParamByName("BLOCO").SetAsString(bloco);
    cria->ExecSQL();
}

void ExecutaMonitoramento(const char* bloco) {
    shell::NewQuery(bloco)->ExecSQL();
}

double FracaoDoDia(const data::TField& hora, bool emTexto) {
    // Without an hour the job is set for midnight.
    if (hora.IsNull())
        return 0;
    return emTexto ? shell::HoraParaFracaoDia(rtl::Trim(hora.AsString())) : hora.AsFloat();
}

// The first run at the hour: today, or tomorrow when that moment has passed.
rtl::TDateTime PrimeiraExecucao(double fracao) {
    const rtl::TDateTime agora = shell::DataServidor();
    // The floor drops the time of day. At 14:00, a job for 08:00 has its moment behind it and
    // starts tomorrow, while one for 20:00 starts today.
    rtl::TDateTime primeira = std::floor(agora) + fracao;
    if (agora > primeira)
        primeira += 1;
    return primeira;
}

// A number with a point for decimals, as the interval expression needs.
std::string NumeroSql(double valor) {
    char texto[32];
    // to_chars ignores the locale, so a quarter is "0.25" even where the decimal sign is a comma,
    // and its shortest form fits the buffer for any double.
    const auto fim = std::to_chars(std::begin(texto), std::end(texto), valor).ptr;
    return std::string(texto, fim);
}

void AtualizaJobDaEmpresa(data::TDataSet& registro, const JobDaEmpresa& job) {
    data::TField& opcao = registro.FieldByName(job.opcao);
    data::TField& hora = registro.FieldByName(job.hora);
    data::TField& numero = registro.FieldByName(job.numero);
    // Saving an edited row with the same hour and option leaves its job alone; a new row goes on
    // regardless.
    if (!Incluindo(registro) && !Mudou(hora) && !Mudou(opcao))
        return;
    // The queued job goes first, whether the option was switched off or the hour moved. Clearing
    // its number makes a new one be drawn below, while a number no longer in the queue is kept and
    // used again.
    if (!numero.IsNull() && JobExiste(numero.Value())) {
        RemoveJob(numero.Value());
        numero.Clear();
    }
    if (!Ligado(opcao))
        return;
    const double novo = numero.IsNull() ? NovoNumeroJob() : numero.AsFloat();
    const std::string bloco = std::string("BEGIN zevra.set_nls_parameters; ") + job.procedimento +
                              "(" + NumeroSql(registro.FieldByName("CODIGO_EMPRESA").AsFloat()) +
                              "); COMMIT; END;";
    CriaJob(novo, PrimeiraExecucao(FracaoDoDia(hora, job.horaEmTexto)), " sysdate + 1", bloco);
    // Stored only after CriaJob has returned, so the row does not receive the number of a job that
    // failed to be created.
    numero.SetAsFloat(novo);
}

double Arredonda(double fracao) {
    return std::round(fracao * 10000) / 10000;
}

}  // namespace

void AtualizaJobPrazoEntrega(data::TDataSet& Registro) {
    AtualizaJobDaEmpresa(Registro, kPrazoEntrega);
}

void AtualizaJobCancelamentoRequisicao(data::TDataSet& Registro) {
    AtualizaJobDaEmpresa(Registro, kCancelamento);
}

// One reserve job serves all the companies that use it. The routine settles in `anterior` the hour
// to compare with, asks before moving a job others rely on, and then moves, joins, creates or
// drops it.
void AtualizaJobReserva(data::TDataSet& Registro, data::TQuery& validaJob,
                        data::TQuery& atualizaReserva,
                        const std::function<bool(const std::string& pergunta)>& confirma) {
    data::TField& horaCampo = Registro.FieldByName("HR_EXECUCAO_RESERVA");
    data::TField& numero = Registro.FieldByName("NUMERO_JOB_RESERVA");
    const bool reserva = Ligado(Registro.FieldByName("GERA_RESERVA_PREVENTIVA"));
    const bool incluindo = Incluindo(Registro);
    const double hora = Arredonda(horaCampo.IsNull() ? 0 : horaCampo.AsFloat());
    double anterior = 0;
    if (!incluindo && !horaCampo.OldValue().IsNull())
        anterior = Arredonda(horaCampo.OldValue().ToDouble());

    validaJob.Close();
    validaJob.ParamByName("CODIGO_EMPRESA")
        .SetValue(Registro.FieldByName("CODIGO_EMPRESA").Value());
    validaJob.ParamByName("TIPO").SetAsString("R");
    validaJob.Open();
    const bool outraReserva = !validaJob.IsEmpty();
    if (outraReserva && reserva) {
        const double outra = Arredonda(validaJob.FieldByName("HORARIO_JOB").AsFloat());
        // A new row at the others' hour joins their job as it is.
        if (incluindo)
            anterior = outra;
        // Declining aborts before anything is written. Accepting makes the others' hour the old
        // one, so that the steps below see a change: with theirs at 0.25 and this row at 0.3333,
        // the job is removed and created again at 0.3333.
        if (outra != hora) {
            if (!confirma("Atenção! Já existe um outro JOB cadastrado no horário: " +
                          validaJob.FieldByName("DESC_HR_EXECUCAO_JOB").AsString() +
                          "  , deseja realmente alterar o horário do JOB?"))
                rtl::Abort();
            anterior = outra;
        }
    }

    auto existente = shell::NewQuery(statements::JobReservaExistente);
    existente->Open();
    const data::TField& job = existente->FieldByName("JOB");
    bool achado = !job.IsNull();
    const double atual = achado ? job.AsFloat() : 0;

    // A new row runs this even at the others' hour, an edited row only when its hour differs.
    if (achado && reserva && (incluindo || hora != anterior)) {
        atualizaReserva.ParamByName("CODIGO_EMPRESA")
            .SetValue(Registro.FieldByName("CODIGO_EMPRESA").Value());
        atualizaReserva.ParamByName("HR_EXECUCAO_RESERVA").SetAsFloat(hora);
        atualizaReserva.ExecSQL();
    }
    // A new row at another hour moves the shared job too, so no row shows an hour the job
    // does not run at.
    if (achado && reserva && hora != anterior && atual != 0) {
        RemoveJob(atual);
        numero.Clear();
        achado = false;
    }
    // The row takes the number of the job in the queue, or a new one if there was none or it has
    // just been removed.
    if (reserva)
        numero.SetAsFloat(achado ? atual : NovoNumeroJob());
    if (reserva && !achado) {
        // The first run is tomorrow at the hour. Truncating the date keeps later runs there
        // however late one starts: with 0.25, each falls at 06:00 of the next day.
        CriaJob(numero.AsFloat(), std::floor(shell::DataServidor()) + 1 + hora,
                "trunc(SYSDATE) + 1 +  " + NumeroSql(hora), statements::BlocoReserva);
    } else if (!reserva && !numero.IsNull() && numero.AsFloat() != 0 && !outraReserva) {
        // Reached only when no other company has the reserve; otherwise the job goes on running
        // for them.
        RemoveJob(numero.Value());
        numero.Clear();
    }
}

namespace {

void RemoveSeExiste(const data::TField& numero) {
    if (!numero.IsNull() && JobExiste(numero.Value()))
        RemoveJob(numero.Value());
}

// The option becomes part of the SQL text as a column name, so it has to be one of the fixed names
// and not a typed value.
bool OutraEmpresaUsa(const data::TDataSet& registro, const char* opcao) {
    auto outras =
        shell::NewQuery(std::string(statements::OutrasEmpresasCom) + " " + opcao + " = 1");
    outras->ParamByName("CODIGO_EMPRESA").SetValue(registro.FieldByName("CODIGO_EMPRESA").Value());
    outras->Open();
    return outras->FieldByName("QUANTIDADE").AsFloat() > 0;
}

}  // namespace

// The company's own two jobs go if they are still queued, the shared ones only when no other
// company has the option on. The row itself is not changed.
void RemoveJobsDaEmpresa(const data::TDataSet& Registro) {
    RemoveSeExiste(Registro.FieldByName(kPrazoEntrega.numero));
    RemoveSeExiste(Registro.FieldByName(kCancelamento.numero));
    if (!OutraEmpresaUsa(Registro, "GERA_RESERVA_PREVENTIVA"))
        RemoveSeExiste(Registro.FieldByName("NUMERO_JOB_RESERVA"));
    if (Ligado(Registro.FieldByName("MONITORAR_PROCESSA_COMPRA")) &&
        !OutraEmpresaUsa(Registro, "MONITORAR_PROCESSA_COMPRA") && JobExiste(kJobMonitoramento))
        ExecutaMonitoramento(statements::RemoveJobMonitoramento);
}

// Returns a message only when the job was created or removed. Switching the option off while
// another company still monitors leaves the job in place and returns nothing.
std::optional<std::string> AtualizaJobMonitoramento(const data::TDataSet& Registro) {
    const bool monitora = Ligado(Registro.FieldByName("MONITORAR_PROCESSA_COMPRA"));
    const bool existe = JobExiste(kJobMonitoramento);
    if (!existe && monitora) {
        ExecutaMonitoramento(statements::CriaJobMonitoramento);
        return "Serviço de monitoramento CRIADO com sucesso! (Job 200000)";
    }
    if (!existe || monitora)
        return std::nullopt;
    if (OutraEmpresaUsa(Registro, "MONITORAR_PROCESSA_COMPRA"))
        return std::nullopt;
    ExecutaMonitoramento(statements::RemoveJobMonitoramento);
    return "Serviço de monitoramento EXCLUÍDO com sucesso! (Job 200000)";
}

}  // namespace materials
