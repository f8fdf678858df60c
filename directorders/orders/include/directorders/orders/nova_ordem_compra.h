// What a new order of the list starts with, once the editor's NovoRegistro has inserted its
// row: the next number of ZEVRA_MAT.SQ_NUMERO_ORDEM_COMPRA as its number and sequential, the
// server's year, the document "2026/123", a direct "Pendente" order of the company chosen in
// the list, created now by the session's user, with its currency, no discount, surcharge,
// IPI or freight (CIF), the default category (2) and the company's default delivery place
// when they exist, and no redispatch. The editor completes the currency's description.
#pragma once

#include <string>

#include "data/dataset.h"

namespace directorders {

// Where the order comes from: the list ("C") or a sales order ("O", with its number).
struct OrigemDaOrdem {
    std::string origem = "C";
    double idOrdemVenda = 0;
};

// `empresa` is the company list's current row.
void PreencheNovaOrdem(data::TDataSet& ordem, const data::TDataSet& empresa,
                       const OrigemDaOrdem& origem);

// The order's document number: year, "/", number ("2026/123").
std::string DocumentoDaOrdem(double ano, double numero);

// Takes the sequence's next number as the order's number and sequential, with the server's
// year and the document made of them.
void NumeraOrdem(data::TDataSet& ordem);

}  // namespace directorders
