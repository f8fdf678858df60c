/*
 * Runs ZEVRA.SET_NLS_PARAMETERS in sessions logged in to the demo database, then reads their
 * settings back to show what changed in the caller and what stayed in a neighbour session.
 */
#include <gtest/gtest.h>

#include "demo_fixture.h"

namespace {

using SetNlsParametersTest = DemoDatabaseTest;

TEST_F(SetNlsParametersTest, SetsTheModulesFormats) {
    auto session = loginAs("ANA");
    // Starts from other formats, so the expectations below cannot pass on defaults alone.
    session->nls() =
        db::NlsSettings{.dateFormat = "YYYY-MM-DD", .decimalChar = '.', .groupChar = ','};
    session->execute("BEGIN ZEVRA.SET_NLS_PARAMETERS; END;");
    EXPECT_EQ(session->nls().dateFormat, "DD/MM/YYYY");
    EXPECT_EQ(session->nls().decimalChar, ',');
    EXPECT_EQ(session->nls().groupChar, '.');
    EXPECT_EQ(session->queryValue("SELECT TO_NUMBER('1234,5') FROM DUAL").asReal(), 1234.5);
}

TEST_F(SetNlsParametersTest, TouchesOnlyTheCallingSession) {
    auto caller = loginAs("ANA");
    auto other = loginAs("BRUNO");
    other->nls().dateFormat = "YYYY-MM-DD";
    caller->execute("BEGIN ZEVRA.SET_NLS_PARAMETERS; END;");
    EXPECT_EQ(other->nls().dateFormat, "YYYY-MM-DD");
}

}  // namespace
