// The marked orders in the IN-list table: numbers under key 20 and years under key 21, one
// row of each per order, the keys cleared first.
#include <gtest/gtest.h>

#include "direct_orders_test.h"
#include "directorders/common/ordens_marcadas.h"

namespace directorders_test {
namespace {

using OrdensMarcadasTest = DirectOrdersTest;

TEST_F(OrdensMarcadasTest, OneRowOfEachKeyPerOrderTheKeysClearedFirst) {
    directorders::GravaOrdensMarcadas({{2026, 9}});
    directorders::GravaOrdensMarcadas({{2026, 15}, {2026, 16}, {2025, 24}});
    EXPECT_EQ(ClausulaIn(directorders::kChaveNumerosMarcados), "15,16,24");
    EXPECT_EQ(ClausulaIn(directorders::kChaveAnosMarcados), "2026,2026,2025");
    directorders::GravaOrdensMarcadas({});
    EXPECT_EQ(ClausulaIn(20), "");
    EXPECT_EQ(ClausulaIn(21), "");
}

}  // namespace
}  // namespace directorders_test
