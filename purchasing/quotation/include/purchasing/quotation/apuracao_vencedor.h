// What a quotation must hold before the database may mark its winners, and what the marks
// must hold after it under the BRC rule: every participant that quotes has closed, every item
// has a value somewhere, and the company's minimum of participants for the value band of the
// purchase. Each check gives the refusal the buyer reads, or nothing when it passes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/dataset.h"

namespace purchasing {

// A value band of the company's materials parameters.
struct FaixaParticipantes {
    double valorInicial = 0;
    double valorFinal = 0;
    int quantidade = 0;
};

// The minimum the bands ask of participants with these totals (an empty total is a participant
// that did not quote): the first band holding the highest total (0 when none has one), both
// ends included; nothing when no band holds it or enough participants have a total.
// Bands 1-1000 → 1 and 1000,01-50000 → 3 with the totals 12000 and 800: 3.
std::optional<int> MinimoParticipantesNaoAtingido(const std::vector<FaixaParticipantes>& faixas,
                                                  const std::vector<std::optional<double>>& totais);

class ApuracaoVencedor {
  public:
    explicit ApuracaoVencedor(double idCotacao) : idCotacao_(idCotacao) {}

    // The participants with items that have not closed, named in their order.
    std::optional<std::string> RecusaParticipantesAbertos() const;
    // The first material that no participant gave a value.
    std::optional<std::string> RecusaMaterialSemValor() const;
    // The band minimum of the company's parameters `idParametro`.
    std::optional<std::string> RecusaMinimoParticipantes(double idParametro) const;
    // The first item of the pivot, from its first row, that the determination left without a
    // winner; the pivot is left on that row.
    static std::optional<std::string> RecusaItemSemVencedorBRC(data::TDataSet& pivot);

  private:
    double idCotacao_;
};

}  // namespace purchasing
