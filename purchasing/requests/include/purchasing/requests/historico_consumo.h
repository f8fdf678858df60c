// The figures of the consumption and purchase history that need no window: the joined request
// number the selection compares, and the block of the last six months of outflows.
#pragma once

#include <string>
#include <vector>

namespace purchasing {

// The year's digits followed by the number's (2026 and 15 give 202615), as the selection and
// the report's view compare requests; both are written without decimals.
double SequencialSolicitacao(double ano, double numero);

struct ConsumoMes {
    std::string mes;  // "DEZ/2026"
    double saida = 0;
};

struct BlocoConsumo {
    std::string texto;  // "DEZ/2026: 10,00 - NOV/2026: 4,00 - "
    double media = 0;   // the six months' outflows over 6
};

// The six most recent months of the list (newest first). A material with fewer months lists
// those it has, once each; the months missing count as 0 in the average.
BlocoConsumo MontaBlocoConsumo(const std::vector<ConsumoMes>& meses);

// The report's number format for outflows, stock figures and the average.
std::string FormataQuantidade(double valor);

}  // namespace purchasing
