// The apportioning of an order's freight, discounts and surcharges over its listed items, as a
// table: each case's shares per item, and in every case the shares adding up to the order's
// amounts to the cent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orderstatus/rateio_itens.h"
#include "rtl/currency.h"

namespace {

using orderstatus::ItemRateio;
using orderstatus::RateiaOrdem;
using orderstatus::ValoresRateados;
using rtl::Currency;

Currency Reais(const char* texto) {
    return rtl::StrToCurr(texto);
}

struct Cota {
    const char* frete;
    const char* desconto;
    const char* acrescimo;
};

struct Caso {
    const char* nome;
    std::vector<const char*> valores;  // the items' values, keys 1, 2, ... in this order
    ValoresRateados ordem;
    std::vector<Cota> cotas;
};

const Caso kCasos[] = {
    {"three_equal_items_the_highest_key_takes_the_cent",
     {"100", "100", "100"},
     {Reais("10"), Reais("10"), Reais("0")},
     {{"3,33", "3,33", "0"}, {"3,33", "3,33", "0"}, {"3,34", "3,34", "0"}}},
    {"freight_evenly_discount_by_value",
     {"50", "150"},
     {Reais("9,99"), Reais("10"), Reais("2")},
     {{"5", "2,5", "0,5"}, {"4,99", "7,5", "1,5"}}},
    {"halves_away_from_zero_and_a_remainder_below_the_share",
     {"1", "1"},
     {Reais("0,05"), Reais("0,05"), Reais("0,01")},
     {{"0,03", "0,03", "0,01"}, {"0,02", "0,02", "0"}}},
    {"one_item_takes_everything",
     {"36,67"},
     {Reais("10"), Reais("5"), Reais("2,5")},
     {{"10", "5", "2,5"}}},
    // 1/201 of 1,00 is 0,4975 cents: 0,00, where a quotient cut to four places first (0,0050)
    // would round to 0,01.
    {"rounded_from_the_exact_quotient",
     {"1", "200"},
     {Reais("0"), Reais("1"), Reais("0")},
     {{"0", "0", "0"}, {"0", "1", "0"}}},
    {"a_zero_value_order_has_no_shares_by_value",
     {"0", "0"},
     {Reais("3"), Reais("5"), Reais("2")},
     {{"1,5", "0", "0"}, {"1,5", "5", "2"}}},
};

class RateioTest : public ::testing::TestWithParam<Caso> {};

TEST_P(RateioTest, SharesAndTheirSum) {
    const Caso& caso = GetParam();
    std::vector<ItemRateio> itens;
    for (std::size_t i = 0; i < caso.valores.size(); ++i)
        itens.push_back({static_cast<std::int64_t>(i + 1), Reais(caso.valores[i]), {}, {}});
    const auto cotas = RateiaOrdem(itens, caso.ordem);

    ValoresRateados soma;
    for (std::size_t i = 0; i < itens.size(); ++i) {
        const orderstatus::CotasItem& cota = cotas.at(itens[i].id);
        SCOPED_TRACE("item " + std::to_string(i + 1));
        EXPECT_EQ(cota.cota.frete, Reais(caso.cotas[i].frete));
        EXPECT_EQ(cota.cota.descontos, Reais(caso.cotas[i].desconto));
        EXPECT_EQ(cota.cota.acrescimos, Reais(caso.cotas[i].acrescimo));
        soma.frete += cota.cota.frete;
        soma.descontos += cota.cota.descontos;
        soma.acrescimos += cota.cota.acrescimos;
    }
    EXPECT_EQ(soma.frete, caso.ordem.frete);
    EXPECT_EQ(soma.descontos, caso.ordem.descontos);
    EXPECT_EQ(soma.acrescimos, caso.ordem.acrescimos);
}

INSTANTIATE_TEST_SUITE_P(Casos, RateioTest, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

// The raw shares before the remainder, and each item's total with its taxes and shares; the
// key decides who takes the remainder, not the order the items come in.
TEST(Rateio, RawSharesTotalsAndTheHighestKeyWhereverItStands) {
    const auto cotas = RateiaOrdem({{9, Reais("100"), Reais("3"), Reais("1,25")},
                                    {4, Reais("100"), {}, {}},
                                    {7, Reais("100"), {}, {}}},
                                   {Reais("10"), Reais("10"), Reais("1")});
    EXPECT_EQ(cotas.at(9).rateio.frete, Reais("3,33"));
    EXPECT_EQ(cotas.at(9).cota.frete, Reais("3,34"));
    EXPECT_EQ(cotas.at(9).rateio.acrescimos, Reais("0,33"));
    EXPECT_EQ(cotas.at(9).cota.acrescimos, Reais("0,34"));
    EXPECT_EQ(cotas.at(4).cota.frete, Reais("3,33"));
    // 100 + 1,25 + 3 + 3,34 - 3,34 + 0,34
    EXPECT_EQ(cotas.at(9).total, Reais("104,59"));
    EXPECT_EQ(cotas.at(7).total, Reais("100,33"));
    EXPECT_TRUE(RateiaOrdem({}, {Reais("10"), Reais("0"), Reais("0")}).empty());
}

}  // namespace
