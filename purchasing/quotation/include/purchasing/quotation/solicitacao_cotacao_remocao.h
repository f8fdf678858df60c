// Releasing the requests of one material of a quotation's process: the questions' choice, the
// lookup of the material's requests when they form several groups, and the release with the
// deletion of the material's quotation rows, each removal in one short transaction.
#pragma once

#include <string>

#include "purchasing/quotation/solicitacao_cotacao.h"

namespace purchasing {

// The batch of the process's requests of the material, 0 when none of them is in a batch.
double LoteDoMaterial(const ProcessoCotacao& processo, double material);

// The question asked before removing: the batch one when the material's requests form a batch.
std::string PerguntaRemocao(const ProcessoCotacao& processo, double material);

// The groups the material's requests form in the process: one per batch and one for all the
// requests outside batches.
int GruposDoMaterial(const ProcessoCotacao& processo, double material);

// The lookup's statement over the process's requests of the material: "Origem", "Chave",
// "Número", "Data", "Quantidade", "Código", "Solicitante", then "Id", the request's key that
// the lookup returns, so the choice is not read back out of the "Número" text.
std::string SqlSolicitacoesDoMaterial(const ProcessoCotacao& processo, double material);
inline constexpr int kColunaIdSolicitacao = 8;

// Releases the chosen request, or its whole batch (only the batch's requests bound to this
// process); the material's quotation rows stay as they are: the editor's pivot makes the open
// participants offer what is still requested, which also recomputes their totals.
void LiberaSolicitacaoEscolhida(const ProcessoCotacao& processo, double idSolicitacaoCompra);

// Releases the material's requests (or their batch, with its other materials' requests) and
// deletes the material's quotation rows of every participant.
void RemoveMaterial(const ProcessoCotacao& processo, double material);

}  // namespace purchasing
