// The history's figures without a window: the joined request number and the consumption block
// for none, some and more than six months of outflows.
#include <gtest/gtest.h>

#include "purchasing/requests/historico_consumo.h"

namespace {

using purchasing::ConsumoMes;
using purchasing::MontaBlocoConsumo;

// Checks two calculations that need no database: the number joined from year and request, and the
// consumption block built from a list of months. The joining is textual and unpadded, so 2026 and
// 15 give 202615, while 2000 and 0 give 20000. The block cases share one parameterised test.
TEST(HistoricoConsumo, TheJoinedNumberIsTheYearsDigitsThenTheNumbers) {
    EXPECT_DOUBLE_EQ(purchasing::SequencialSolicitacao(2026, 15), 202615);
    EXPECT_DOUBLE_EQ(purchasing::SequencialSolicitacao(2000, 0), 20000);
    EXPECT_DOUBLE_EQ(purchasing::SequencialSolicitacao(2007, 999999), 2007999999);
}

struct BlockCase {
    const char* name;
    std::vector<ConsumoMes> meses;
    const char* texto;
    const char* media;
};

class BlocoConsumoTest : public ::testing::TestWithParam<BlockCase> {};

// The divisor is six in the short case too: 30 + 12.5 + 1500 = 1542.5, and a sixth of it is
// 257.08. With seven months the first six count, 36 / 6 = 6.00, and the 600 enters neither text
// nor average.
TEST_P(BlocoConsumoTest, ListsEachMonthOnceAndAveragesOverSix) {
    const auto bloco = MontaBlocoConsumo(GetParam().meses);
    EXPECT_EQ(bloco.texto, GetParam().texto);
    EXPECT_EQ(purchasing::FormataQuantidade(bloco.media), GetParam().media);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Months, BlocoConsumoTest, ::testing::Values(
    BlockCase{"None", {}, "", "0,00"},
    BlockCase{"ThreeMonthsTheMissingCountZero",
              {{"MAR/2026", 30}, {"FEV/2026", 12.5}, {"JAN/2026", 1500}},
              "MAR/2026: 30,00 - FEV/2026: 12,50 - JAN/2026: 1.500,00 - ", "257,08"},
    BlockCase{"SevenMonthsTheOldestIsLeftOut",
              {{"JUL", 6}, {"JUN", 6}, {"MAI", 6}, {"ABR", 6}, {"MAR", 6}, {"FEV", 6}, {"JAN", 600}},
              "JUL: 6,00 - JUN: 6,00 - MAI: 6,00 - ABR: 6,00 - MAR: 6,00 - FEV: 6,00 - ", "6,00"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
