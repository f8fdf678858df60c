// The printed observations and history of a quotation participant: the changes of its items,
// then the proposal's observation, then the supplier's, each section under its own heading.
// Built apart from the window, so that it can be read back without a preview.
#pragma once

#include <memory>
#include <string>

#include "data/query.h"
#include "framework/relatorio_default.h"
#include "report/row_source.h"
#include "ui/component.h"

namespace purchasing {

// The report's rows, each tagged with its section QUEBRA (1 history, 2 proposal, 3 supplier),
// with the process number as PROCESSO_COMPRA and the full observation texts.
std::unique_ptr<data::TQuery> AbreRelatorioObservacao(double idCotacaoCompraFornecedor);

// The participant's process as "year/number".
std::string ProcessoCompra(double idCotacaoCompraFornecedor);

void MontaRelatorioObservacao(framework::TF_Relatorio_Default& relatorio, report::RowSource& linhas,
                              const std::string& processo, const std::string& fornecedor);

// The report of the participant on the screen.
void MostraRelatorioObservacao(ui::TComponent& owner, double idCotacaoCompraFornecedor,
                               const std::string& fornecedor);

}  // namespace purchasing
