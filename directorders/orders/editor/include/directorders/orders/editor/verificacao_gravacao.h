// What keeps a changeable direct order from being saved, each with its message, in the order
// the editor shows them (every failing check shows its own): the instalments that do not add
// up to the order's total, both rounded to the cent; a justification shorter than 10
// characters when the category asks for one (line breaks count, so exactly 10 pass); no
// delivery forecast (or one before 30/12/1899).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/dialogs.h"

namespace directorders {

struct DadosGravacao {
    double valorTotal = 0;
    double totalParcelas = 0;
    bool solicitaJustificativa = false;
    // The memo's text as the user sees it.
    std::string justificativa{};
    // A day number; none when empty.
    std::optional<double> previsaoEntrega{};
};

struct RecusaGravacao {
    enum class Motivo { Parcelas, Justificativa, PrevisaoEntrega };
    Motivo motivo;
    ui::TMsgDlgType tipo;
    std::string mensagem;
};

std::vector<RecusaGravacao> RecusasDaGravacao(const DadosGravacao& dados);

// The instalments' total that differs from the order's, both to the cent, as the save's
// message and the question on leaving begin: "ATENÇÃO! O Valor Total das Parcelas ... (R$
// total).". None when they add up.
std::optional<std::string> DivergenciaDasParcelas(double valorTotal, double totalParcelas);

}  // namespace directorders
