// The write-off of purchase requests by number, and its cancellation: the typed list of
// numbers read strictly, the numbers bound into the statement.
#pragma once

#include <string>
#include <vector>

namespace purchasing {

// "12,15, 20" gives 12, 15 and 20; anything but whole numbers separated by commas (blanks
// around them allowed) is refused with a message. An empty text gives no number.
std::vector<long long> NumerosDaLista(const std::string& lista);

// Writes off (DATA_BAIXA := the server's clock, USUARIO_BAIXA := the connected user) or
// reinstates every request whose number is in the list, in every year.
void BaixaSolicitacoes(const std::vector<long long>& numeros, bool baixar);

}  // namespace purchasing
