// Marking orders for sending. An order may be marked when it is none of "Pendente",
// "Liberado Aprovação" and "Reprovado", has its delivery forecast and at least one item;
// clearing a mark is always allowed. The rules run in this order and each one that fails
// replaces the message of the one before, so the user reads the last:
//   "Reprovado" without items: the items message alone.
#pragma once

#include <optional>
#include <string>

#include "data/dataset.h"

namespace directorders {

// The two rules the sending repeats on the dataset's current row: a delivery forecast, at
// least one item (the editor's PossuiItens, fechamento_ordem.h).
bool TemPrevisao(const data::TDataSet& ordem);
bool TemItens(const data::TDataSet& ordem);

// Why the order, the dataset's current row, may not be marked; none when it may.
std::optional<std::string> RecusaMarcacao(const data::TDataSet& ordem);

// Their messages.
extern const char* const kSemPrevisao;
extern const char* const kSemItens;

}  // namespace directorders
