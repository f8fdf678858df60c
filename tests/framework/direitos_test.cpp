// The rights that browse windows and editors read, for each demo user and company.
#include <gtest/gtest.h>

#include <string>

#include "framework/direitos.h"
#include "support/module_test.h"

namespace {

// One demo user in one company with the three refusals expected for that pair. The flags are
// negative: true means the operation is refused, so BRUNO in company 1 with noInsert true may not
// insert but may still update and delete.
struct RightsCase {
    const char* name;
    const char* user;
    double company;
    bool noInsert, noUpdate, noDelete;
};

class DireitosTest : public support::ModuleTest,
                     public ::testing::WithParamInterface<RightsCase> {};

// LeDireitos takes no argument, so the user and the company must both be in place before the call.
// ANA appears twice because a company without a rights row and one with a row of zeros must read
// alike.
TEST_P(DireitosTest, ReadsTheUsersRightsOnTheCurrentCompany) {
    const RightsCase& c = GetParam();
    Connect(c.user);
    SetCompany(c.company);
    const framework::Direitos direitos = framework::LeDireitos();
    EXPECT_EQ(direitos.NO_Insert, c.noInsert);
    EXPECT_EQ(direitos.NO_Update, c.noUpdate);
    EXPECT_EQ(direitos.NO_Delete, c.noDelete);
}

INSTANTIATE_TEST_SUITE_P(
    DemoUsers, DireitosTest,
    ::testing::Values(RightsCase{"NoRowAllowsEverything", "ANA", 1, false, false, false},
                      RightsCase{"RowOfZeros", "ANA", 2, false, false, false},
                      RightsCase{"NullsCountAsAllowed", "BRUNO", 1, true, false, false},
                      RightsCase{"NoUpdate", "CARLA", 1, false, true, false},
                      RightsCase{"NoDelete", "DANIEL", 1, false, false, true},
                      RightsCase{"ReadOnlyUser", "EDUARDA", 2, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
