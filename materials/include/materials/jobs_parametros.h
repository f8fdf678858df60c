// The server jobs that a parameter row switches on and off (the queue's DBA_JOBS and
// ZEVRA.PKG_NOTIFICACAO): the delivery-deadline and requisition-cancellation jobs of the row's
// company, the preventive-reservation job shared by every company that reserves, and the
// purchase monitoring, job 200000. Each runs on the module's connection inside the save's
// transaction, so a refused save leaves no job behind.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "data/dataset.h"
#include "data/query.h"

namespace materials {

// The delivery-deadline job of the row: created, re-created at another hour or dropped when
// the row is new or its option or hour changed.
void AtualizaJobPrazoEntrega(data::TDataSet& Registro);
// The same for the requisition-cancellation job.
void AtualizaJobCancelamentoRequisicao(data::TDataSet& Registro);

// The shared reservation job. validaJob lists the other companies that reserve and their
// hour; atualizaReserva gives them the row's hour. confirma asks whether to move the job to
// the row's hour when another company reserves at another; false refuses the save silently.
void AtualizaJobReserva(data::TDataSet& Registro, data::TQuery& validaJob,
                        data::TQuery& atualizaReserva,
                        const std::function<bool(const std::string& pergunta)>& confirma);

// The jobs that go with a deleted row, in the delete's transaction: its company's
// delivery-deadline and requisition-cancellation jobs, and the shared reservation and
// monitoring jobs when no other company uses them. Left running, they kept notifying for a
// company without parameters, and its row made again got a second job of each.
void RemoveJobsDaEmpresa(const data::TDataSet& Registro);

// The monitoring job after the row is posted: created with the first company that monitors,
// dropped with the last. The message to show when a call ran, or none.
std::optional<std::string> AtualizaJobMonitoramento(const data::TDataSet& Registro);

}  // namespace materials
