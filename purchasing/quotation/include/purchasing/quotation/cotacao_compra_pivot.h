// The quotation editor's item pivot: one row per requested material of a process and, for each
// participant n, its block of "_n" columns, with the ideal value (the lowest non-zero converted
// total), each participant's distance from it in percent, the winner and the last purchase.
// Read with one statement for the items and one for every participant's quoted rows, so its
// cost grows with participants × items and no column limit caps the participants.
#pragma once

#include <string>
#include <vector>

#include "data/client_dataset.h"
#include "data/computed_rows.h"
#include "data/variant.h"

namespace purchasing {

struct ParametrosPivot {
    double anoProcesso = 0;
    double numeroProcesso = 0;
    // Bound only when the process has participants: the opening date the totals are converted
    // at, and 'S' when the participants quote in more than one currency.
    data::Variant dataBase;
    std::string converter = "N";
};

struct ColunaPivot {
    std::string nome;
    data::TFieldType tipo;
    int tamanho = 0;
    // An amount the buyer types, stored in a NUMBER(precisao, escala) column: its field takes
    // from 0 up to the largest value the column holds, so a value beyond is refused as it is
    // typed, before anything is asked or stored. 0: any value.
    int precisao = 0;
    int escala = 0;
};

struct PivotMaterial {
    int participantes = 0;
    std::vector<ColunaPivot> colunas;
    // A row per item, a value per column.
    data::TComputedRows linhas;
};

// The participant columns, in their order, without the suffix.
const std::vector<ColunaPivot>& ColunasParticipante();
// The participant's fields a buyer types into, without the suffix.
const std::vector<std::string>& CamposEditaveisParticipante();

PivotMaterial CalculaPivotMaterial(const ParametrosPivot& parametros, int participantes);

// The lowest non-zero total, 0 when every total is 0.
double MenorValor(const std::vector<double>& totais);
// Distance of a total from the ideal value in percent: Null for a zero total, negative below it.
data::Variant PercentualMenorValor(double total, double menorValor);

// Replaces the dataset's fields and rows by the pivot's; the dataset opens with them.
void CarregaPivot(data::TClientDataSet& dataset, PivotMaterial pivot);

}  // namespace purchasing
