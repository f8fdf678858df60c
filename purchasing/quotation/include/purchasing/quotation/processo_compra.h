// The statements of a purchase process that the quotation list runs beside its own query:
// the default delivery place of a new process, its one quotation row, whether it has purchase
// orders, and what goes with it when it is deleted. They run on the module's connection, in
// whatever transaction is open.
#pragma once

#include <string>

#include "data/variant.h"

namespace purchasing {

struct ChaveProcesso {
    double ano = 0;
    double numero = 0;
    std::string Texto() const;  // "2026/15"
};

struct LocalEntrega {
    data::Variant sequencial;  // Null when the company has no default place
    std::string descricao;
};

// The company's delivery place with LOCAL_DEFAULT 1.
LocalEntrega LocalEntregaPadrao(double codigoEmpresa);

// Inserts the process's quotation row when it has none; outside any transaction it commits.
void GaranteCotacao(const ChaveProcesso& processo);
// The id of the process's quotation, Null when it has none.
data::Variant IdCotacao(const ChaveProcesso& processo);

bool TemOrdensCompra(const ChaveProcesso& processo);
// "O processo 2026/15 possui ordens de compra e não pode ser excluído."
std::string MensagemProcessoComOrdens(const ChaveProcesso& processo);

// Before the process row is deleted: refuses a process with purchase orders (ORA-20110 with
// MensagemProcessoComOrdens), frees its requests (pending again) and deletes its quotation with
// its history, participants, their items and payment terms, and its payment instalments.
void ExcluiDependencias(const ChaveProcesso& processo);

}  // namespace purchasing
