/*
 * Shared arithmetic and text for the consumption history: a joined request key, and a line of
 * monthly quantities with their average.
 */
#include "purchasing/requests/historico_consumo.h"

#include <algorithm>
#include <cmath>

#include "rtl/number_format.h"

namespace purchasing {

namespace {

constexpr std::size_t kMeses = 6;

std::string Inteiro(double valor) {
    return rtl::FormatFloat("0", std::trunc(valor));
}

}  // namespace

double SequencialSolicitacao(double ano, double numero) {
    // The digits are joined, not added: year 2024 and number 15 give 202415.
    return rtl::StrToFloat(Inteiro(ano) + Inteiro(numero));
}

BlocoConsumo MontaBlocoConsumo(const std::vector<ConsumoMes>& meses) {
    BlocoConsumo bloco;
    double soma = 0;
    const std::size_t presentes = std::min(meses.size(), kMeses);
    for (std::size_t i = 0; i < presentes; ++i) {
        bloco.texto += meses[i].mes + ": " + FormataQuantidade(meses[i].saida) + " - ";
        soma += meses[i].saida;
    }
    // The divisor stays 6 even with fewer months, so two months of 15 average 5, and an empty list
    // gives 0.
    bloco.media = soma / static_cast<double>(kMeses);
    return bloco;
}

std::string FormataQuantidade(double valor) {
    return rtl::FormatFloat("##,###,###,##0.00", valor);
}

}  // namespace purchasing
