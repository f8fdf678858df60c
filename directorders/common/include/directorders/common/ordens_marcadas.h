// The orders a buyer marks in the order list reach the sending window through the IN-list
// table: their numbers under key 20 and their years under key 21, one row of each per order
// (so a year repeats), which the sending window's statements read as
//   NUMERO_ORDEM_COMPRA IN (SELECT NUMERO FROM ZEVRA.CLAUSULA_IN WHERE CHAVE = 20)
//   AND ANO_ORDEM_COMPRA IN (SELECT NUMERO FROM ZEVRA.CLAUSULA_IN WHERE CHAVE = 21)
// The rows belong to the session (clausula_in.h).
#pragma once

#include <vector>

namespace directorders {

// An order's key: 2026/41 is {2026, 41}.
struct ChaveOrdem {
    double ano = 0;
    double numero = 0;
    bool operator==(const ChaveOrdem&) const = default;
};

inline constexpr int kChaveNumerosMarcados = 20;
inline constexpr int kChaveAnosMarcados = 21;

// Clears both keys and writes the orders, in their order.
void GravaOrdensMarcadas(const std::vector<ChaveOrdem>& ordens);

}  // namespace directorders
