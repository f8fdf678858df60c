// The approval-tier rules of adding a request to a purchase process: stock and
// direct-application requests do not mix, and every request must have the tiers of the
// process's first request (by family and group, or by cost object). Headless.
#pragma once

#include <string>

#include "data/dataset.h"
#include "purchasing/quotation/solicitacao_cotacao.h"

namespace purchasing {

// What the tier rules read of a request: its type (1 stock, 2 direct application), its
// family and group, and its cost object of budget, each 0 when empty.
struct SolicitacaoAlcada {
    int tipo = 1;
    double familia = 0;
    std::string nomeFamilia;
    double grupo = 0;
    std::string nomeGrupo;
    double objetoCusto = 0;
    std::string descricaoObjetoCusto;
};
SolicitacaoAlcada SolicitacaoAlcadaDaLinha(const data::TDataSet& linha);

// Whether the company has the tiers of purchases turned on.
bool AtivarAlcadasCompras(double empresa);

// The first request bound to the process, which stands for it; false when it has none.
bool PrimeiraSolicitacao(const ProcessoCotacao& processo, SolicitacaoAlcada& primeira);

// The warning that refuses the row under the tiers of the company, empty when allowed.
std::string RegraAlcadas(double empresa, const ProcessoCotacao& processo,
                         const SolicitacaoAlcada& linha);

}  // namespace purchasing
