// The clock check that every module's window exports make before showing a window modally.
#include <gtest/gtest.h>

#include <string>

#include "shell/module_shell.h"

namespace shell {
namespace {

struct ClockCase {
    const char* name;
    double servidor;
    double local;
    bool divergem;
};

void PrintTo(const ClockCase& c, std::ostream* os) {
    *os << c.name;
}

class ClockTest : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockTest, MoreThanAnEighthOfADayEitherWay) {
    EXPECT_EQ(RelogiosDivergem(GetParam().servidor, GetParam().local), GetParam().divergem);
}

// Day numbers with binary fractions, so that the differences are exact: 0.125 is 3 hours,
// 2^-16 day is about 1.3 seconds.
constexpr double kNoon = 46374.5;
constexpr double kTick = 1.0 / 65536;
// clang-format off
const ClockCase kClockCases[] = {
    {"Equal",                      kNoon, kNoon,                  false},
    {"LocalExactlyAnEighthAhead",  kNoon, kNoon + 0.125,          false},
    {"LocalExactlyAnEighthBehind", kNoon, kNoon - 0.125,          false},
    {"LocalJustBeyondAhead",       kNoon, kNoon + 0.125 + kTick,  true},
    {"LocalJustBeyondBehind",      kNoon, kNoon - 0.125 - kTick,  true},
    {"LocalJustWithinAhead",       kNoon, kNoon + 0.125 - kTick,  false},
    {"AWholeDay",                  kNoon, kNoon + 1,              true},
    {"AcrossMidnight",             46374.9375, 46375.0625,        false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Clocks, ClockTest, ::testing::ValuesIn(kClockCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace shell
