// The situations of a purchase process as the quotation list filters and enables by them:
// which codes each situation box stands for ("Recebidas" for the three receipt situations),
// in the order they go into the IN-list, and which situations have orders to send.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "purchasing/quotation/cotacao_compra_form.h"

namespace purchasing {

// The IN-list key of the list's situations.
constexpr int kChaveSituacoes = 99;

struct FiltroSituacao {
    ui::TCheckBox* TF_CotacaoCompraComponents::*caixa;  // the list's check box
    std::vector<int> codigos;
};

extern const std::array<FiltroSituacao, 7> kFiltrosSituacao;

// False for the situations whose process has no approved order to send.
bool EnvioPermitido(const std::string& situacaoCompra);

}  // namespace purchasing
