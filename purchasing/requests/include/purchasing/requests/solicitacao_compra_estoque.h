// The stock and consumption figures the purchase-request editor shows for the row's material,
// read by one statement of the database's stock functions.
#pragma once

#include <string>

#include "data/dataset.h"

namespace purchasing {

struct FigurasEstoque {
    double atual = 0;
    double minimo = 0;
    double maximo = 0;
    double mesAtual = 0;
    double mesAnterior = 0;
    double consumoMedio = 0;
    double solicitacoesPendentes = 0;
    double ordensPendentes = 0;
    double precoUltimaCompra = 0;
};

// The figures of the row's material in the row's warehouse (the material's standard one when
// the row has none); all 0 without a material or without an active stock row there.
FigurasEstoque LeFigurasEstoque(const data::TDataSet& registro);

// A figure as the editor shows it: "###,##0.00" in the workstation's number format.
std::string FormataFigura(double valor);

}  // namespace purchasing
