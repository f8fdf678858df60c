// The conformance tables on the server store: the same cases as on the file, each on a fresh
// database of the throwaway server. A case where the server differs is named below with the
// one word of why, and skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "conformance_cases.h"
#include "server_test.h"

namespace db::testing {
namespace {

// The differences of the stores: a block's own function in an expression is called before
// the statement runs, whatever branch of a CASE the row takes (recursion); a quotient keeps
// the server's digits (precision); DDL is the database owner's (ddl); a sequence beyond the
// server's 64 bits (bigint); two NEXTVAL of one row give two numbers (nextval).
// clang-format off
const std::map<std::string, std::vector<std::string>> kOtherOnTheServer = {
    {"recursion", {"plsql_RecursionInsideACaseExpression"}},
    {"precision", {"plsql_expressions_QuotientKeepsFifteenDigits"}},
    {"ddl", {"privileges_DdlReachesTheAccountsOwnSchemaOnly"}},
    {"bigint", {"boundaries_SequenceBeyondSixtyFourBits"}},
    {"nextval", {"queries_NextvalGivesOneNumberPerRow"}},
};
// clang-format on

const std::string* otherOnTheServer(const Case& c) {
    for (const auto& [reason, names] : kOtherOnTheServer) {
        if (std::find(names.begin(), names.end(), c.name) != names.end())
            return &reason;
    }
    return nullptr;
}

class ServerConformance : public ServerTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ServerConformance, AnswersAsTheServer) {
    if (const std::string* reason = otherOnTheServer(GetParam()))
        GTEST_SKIP() << "the server differs: " << *reason;
    auto owner = Session::create(uri());
    RunCase(GetParam(), *owner, uri());
}

INSTANTIATE_TEST_SUITE_P(Cases, ServerConformance, ::testing::ValuesIn(AllCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace db::testing
