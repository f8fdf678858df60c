// The value bands of a parameter row (how many suppliers a quotation of a value needs): their
// fields' formats and bounds, and the checks a new band passes before it is stored, refusing
// any band that overlaps a stored one or repeats its count. No widget: the editor shows the
// refusal and moves the grid to its column.
#pragma once

#include <optional>
#include <string>

#include "data/dataset.h"
#include "data/query.h"

namespace materials {

struct RecusaFaixa {
    std::string mensagem;
    // A message box of the bands (their caption and icon), or else an information dialog.
    bool caixaDasFaixas = true;
    unsigned icone = 0;
    // The grid column that takes the focus: 0 lower bound, 1 upper bound, 2 participants.
    int coluna = 0;
};

// After each opening: display formats, labels and the bounds the fields refuse to leave.
void DefineCamposFaixas(data::TDataSet& faixas);

// The checks of the band being posted, the stored bands read through confirmacao (the
// overlap statement); the first refusal, or none.
std::optional<RecusaFaixa> VerificaFaixa(const data::TDataSet& faixa, data::TQuery& confirmacao);

}  // namespace materials
