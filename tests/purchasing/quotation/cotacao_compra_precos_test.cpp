// The quotation's price arithmetic as tables: the item total under both tax kinds, exact
// decimals where doubles would drift, the conversion, a participant's grand total with its
// discount, surcharge and freight, and the freight rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "purchasing/quotation/cotacao_compra_precos.h"

namespace {

using purchasing::CalculaTotalItem;
using purchasing::ItemParticipante;

TEST(CalculaTotalItem, TaxKindsAndTheItemTotal) {
    struct Caso {
        ItemParticipante item;
        double imposto, total;
    };
    const std::vector<Caso> casos = {
        // 10 × 5 = 50; "%": 50 × 28 % = 14; 50 + 14 + 1 - 2 = 63.
        {{10, 5, "%", 10, 18, 1, 2, 0}, 14, 63},
        // "$": the two taxes are amounts, 28.
        {{10, 5, "$", 10, 18, 1, 2, 0}, 28, 77},
        // An empty kind is an amount too.
        {{10, 5, "", 10, 18, 1, 2, 0}, 28, 77},
        {{2, 7.5, "%", 0, 0, 0, 0, 3}, 0, 18},
        // Exact decimals: 3 × 0.1 is 0.3 and 1.15 × 3 × 10 % is 0.345, not their doubles.
        {{3, 0.1, "%", 0, 0, 0, 0, 0}, 0, 0.3},
        {{3, 1.15, "%", 10, 0, 0, 0, 0}, 0.345, 3.795},
        {{0.1, 0.2, "$", 0, 0, 0.1, 0, 0}, 0, 0.12},
        {{0, 0, "%", 0, 0, 0, 0, 0}, 0, 0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::to_string(caso.item.quantidade) + " x " +
                     std::to_string(caso.item.valorUnitario) + " " + caso.item.tipoImposto);
        const purchasing::TotalItem total = CalculaTotalItem(caso.item);
        EXPECT_EQ(total.imposto, caso.imposto);
        EXPECT_EQ(total.total, caso.total);
    }
}

TEST(ConverteTotal, IndexTimesTotalExactly) {
    EXPECT_EQ(purchasing::ConverteTotal(1, 63), 63);
    EXPECT_EQ(purchasing::ConverteTotal(5.1, 30), 153);
    EXPECT_EQ(purchasing::ConverteTotal(5.4321, 0.3), 1.62963);
    EXPECT_EQ(purchasing::TrocaParcela(0.3, 0.1, 0.2), 0.4);
}

TEST(ValorTotalParticipante, DiscountSurchargeAndFreight) {
    struct Caso {
        purchasing::TermosParticipante termos;
        double soma, total;
    };
    const std::vector<Caso> casos = {
        {{10, "%", 0, "%", 0}, 200, 180},
        {{10, "$", 0, "%", 0}, 200, 190},
        {{0, "%", 5, "%", 0}, 200, 210},
        {{0, "%", 5, "$", 0}, 200, 205},
        // The freight is added whatever else applies.
        {{10, "%", 0, "%", 15.5}, 200, 195.5},
        {{0, "$", 0, "$", 15.5}, 0, 15.5},
        {{33.33, "%", 0, "%", 0}, 0.1, 0.06667},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.termos.tipoDesconto + std::to_string(caso.termos.desconto));
        EXPECT_EQ(purchasing::ValorTotalParticipante(caso.termos, caso.soma), caso.total);
    }
}

TEST(RegraFretePorConta, OnlyTheRecipientPaysFreight) {
    struct Caso {
        purchasing::TipoFrete tipo;
        bool encerrada;
        bool editavel, zera;
    };
    using purchasing::TipoFrete;
    const std::vector<Caso> casos = {
        {TipoFrete::Emitente, false, false, true},
        {TipoFrete::ARetirar, false, false, true},
        {TipoFrete::Destinatario, false, true, false},
        {TipoFrete::Destinatario, true, false, false},
        {TipoFrete::Emitente, true, false, true},
    };
    for (const Caso& caso : casos) {
        const purchasing::RegraFrete regra =
            purchasing::RegraFretePorConta(static_cast<int>(caso.tipo), caso.encerrada);
        EXPECT_EQ(regra.freteEditavel, caso.editavel) << static_cast<int>(caso.tipo);
        EXPECT_EQ(regra.zeraFrete, caso.zera) << static_cast<int>(caso.tipo);
    }
}

}  // namespace
