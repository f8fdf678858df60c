// The rules that guard a distribution row when it is posted, in order: a value above zero, no
// more than is left to distribute, the account's rules under the unified chart and the cost
// object's approval rules for a direct application. Every refusal shows its message and
// raises rtl::EAbort, so the row stays in editing.
#pragma once

#include <functional>
#include <string>

#include "data/dataset.h"
#include "data/variant.h"
#include "directorders/orders/editor/conta_contabil_distribuicao.h"

namespace directorders {

struct ContextoDistribuicao {
    // The order's company and the installation's chart (the distribution editor's fields).
    int empresa = 0;
    int planoContasUnificado = 0;
    // The item's TIPO_APLICACAO.
    std::string tipoAplicacao;
    // The company the order list shows, whose parameters switch the approval rules on.
    data::Variant empresaDaLista;
    // The distribution editor's account rule, which also fills and locks the cost object.
    std::function<ContaDaDistribuicao(const data::Variant& codigoEmpenho)> verificaContaContabil;
    // Lets the item editor close without its distribution check, after an approval warning.
    std::function<void()> dispensaValidacao;
    // Raises when another session moved the order meanwhile; asked first, before each write
    // of a row (none: nothing to ask).
    std::function<void()> confereOrdem{};
};

struct SaldoDistribuicao {
    // VALOR_A_DISTRIBUIR of the stored rows.
    double aDistribuir = 0;
    // The row's value when its editing began, 0 for a new row.
    double valorAntigo = 0;
};

// Left and the row's increase to the cent, halves to the even cent: whether the increase fits.
bool CabeNoSaldo(double valor, const SaldoDistribuicao& saldo);

void VerificaLinhaDistribuicao(data::TDataSet& linha, const SaldoDistribuicao& saldo,
                               const ContextoDistribuicao& contexto);

}  // namespace directorders
