// How the grid's columns share its width, case by case: the room beyond the declared widths
// widens the columns whose texts are cut, and a filling grid's widths add up to the room,
// keeping every text whole while they fit and cutting the widest first when they do not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "column_fit.h"

namespace {

struct FitCase {
    const char* name;
    std::vector<int> declared;
    std::vector<int> needed;
    int room;
    bool fill;
    std::vector<int> widths;
};

class ColumnFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(ColumnFitTest, SharesTheRoom) {
    const FitCase& c = GetParam();
    EXPECT_EQ(ui::FitColumnWidths(c.declared, c.needed, c.room, c.fill), c.widths);
}

// clang-format off
const FitCase kCases[] = {
    {"TextsThatFitLeaveTheRestFree",      {50, 50},       {40, 40},       300, false, {50, 50}},
    {"ACutTextWidensIntoTheFreeRoom",     {50, 50},       {80, 40},       300, false, {80, 50}},
    {"ShortRoomGoesByWhatEachLacks",      {50, 50, 100},  {90, 70, 10},   230, false, {70, 60, 100}},
    {"NoFreeRoomKeepsTheDeclaredWidths",  {100, 100},     {150, 150},     150, false, {100, 100}},
    {"NeedsNotMeasuredYet",               {50, 100},      {},             300, false, {50, 100}},
    {"FillingSharesTheRestByWidth",       {50, 100},      {0, 0},         300, true,  {100, 200}},
    {"FillingUncutsFirst",                {50, 100},      {80, 50},       300, true,  {133, 167}},
    {"FillingShrinksTowardsTheNeeds",     {100, 50, 200}, {60, 40, 180},  300, true,  {71, 43, 186}},
    {"NeedsUnknownShrinkInProportion",    {100, 300},     {0, 0},         200, true,  {50, 150}},
    {"TextsBeyondTheRoomCutTheWidest",    {30, 40, 200, 300}, {30, 40, 200, 300}, 370, true, {30, 40, 150, 150}},
    {"TheCutRoundsToTheRoom",             {10, 100, 100}, {10, 100, 100}, 111, true,  {10, 51, 50}},
    {"NoColumnNarrowerThanTheNarrowest",  {100, 100, 100}, {100, 100, 100}, 30, true, {16, 16, 16}},
    {"NoRoomYet",                         {50, 100},      {80, 50},       0,   true,  {50, 100}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, ColumnFitTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
