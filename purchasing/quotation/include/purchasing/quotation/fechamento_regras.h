// The rules of the closing window that need no window: whether a supplier's payment data can
// pay an instalment, how far a due date may move from its reference, and whether the
// instalments of an order pay exactly its total.
#pragma once

#include <optional>
#include <string>

#include "orders/dados_pagamento.h"

namespace purchasing {

// Whether a supplier's payment data can pay an instalment: the order windows' one rule.
using DadosBancarios = orders::DadosPagamento;
using orders::DadosBancariosIncompletos;

// The tolerance of a due date: in days ("D") or in percent of the instalments' average days.
struct ToleranciaPrazo {
    std::string tipo;
    double valor = 0;
};

// The warning of a due date `diferenca` days away from its reference, or nothing when it is
// within the tolerance: days 5 allow 5 days; 10 % of an average of 30 days allow 3.
std::optional<std::string> RecusaPrazoVencimento(const ToleranciaPrazo& tolerancia, double media,
                                                 double diferenca);

// The instalments pay the order when their sum is its total to the last digit.
bool ParcelasConferem(double somaParcelas, double totalOrdem);

}  // namespace purchasing
