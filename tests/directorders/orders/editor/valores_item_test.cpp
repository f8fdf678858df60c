// An order item's amounts, each to the cent in exact decimals: the goods, the IPI typed as a
// percentage or as an amount (an amount on no goods has no share of them), and the total with
// the item's surcharge and discount, the IPI and the ST outside it.
#include <gtest/gtest.h>

#include <string>

#include "directorders/orders/editor/valores_item.h"

namespace {

using directorders::CalculaValoresItem;
using directorders::DigitadoItem;
using directorders::ValoresItem;

struct ValorCase {
    const char* name;
    DigitadoItem item;
    ValoresItem valores;
};

class ValoresItemTest : public testing::TestWithParam<ValorCase> {};

TEST_P(ValoresItemTest, ComeToTheCent) {
    const ValorCase& c = GetParam();
    const ValoresItem valores = CalculaValoresItem(c.item);
    EXPECT_EQ(valores.mercadoria, c.valores.mercadoria);
    EXPECT_EQ(valores.percentualIpi, c.valores.percentualIpi);
    EXPECT_EQ(valores.valorIpi, c.valores.valorIpi);
    EXPECT_EQ(valores.valorTotal, c.valores.valorTotal);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ValoresItemTest, testing::Values(
    ValorCase{"GoodsOfFourDecimals",     {.quantidade = 4, .valorUnitario = 2.5025},                      {10.01, 0, 0, 10.01}},
    ValorCase{"GoodsRoundedDown",        {.quantidade = 3, .valorUnitario = 1.111},                       {3.33, 0, 0, 3.33}},
    ValorCase{"GoodsHalfACentUp",        {.quantidade = 1, .valorUnitario = 1.005},                       {1.01, 0, 0, 1.01}},
    ValorCase{"IpiAsAPercentage",        {.quantidade = 10, .valorUnitario = 25, .ipi = 10},              {250, 10, 25, 250}},
    ValorCase{"IpiPercentageHalfACent",  {.quantidade = 1, .valorUnitario = 100.5, .ipi = 1},             {100.5, 1, 1.01, 100.5}},
    ValorCase{"IpiAsAnAmount",           {.quantidade = 10, .valorUnitario = 25, .ipi = 25, .tipoIpi = "V"}, {250, 10, 25, 250}},
    ValorCase{"IpiAmountShareRounded",   {.quantidade = 1, .valorUnitario = 100000, .ipi = 1234.56, .tipoIpi = "V"}, {100000, 1.23, 1234.56, 100000}},
    ValorCase{"IpiAmountOnNoQuantity",   {.quantidade = 0, .valorUnitario = 25, .ipi = 25, .tipoIpi = "V"}, {0, 0, 25, 0}},
    ValorCase{"IpiAmountOnNoPrice",      {.quantidade = 10, .valorUnitario = 0, .ipi = 25, .tipoIpi = "V"}, {0, 0, 25, 0}},
    ValorCase{"SurchargeAndDiscount",    {.quantidade = 1, .valorUnitario = 100, .ipi = 10, .acrescimo = 5, .desconto = 2.5}, {100, 10, 10, 102.5}},
    ValorCase{"TotalHalfACentUp",        {.quantidade = 1, .valorUnitario = 1, .acrescimo = 0.005},        {1, 0, 0, 1.01}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
