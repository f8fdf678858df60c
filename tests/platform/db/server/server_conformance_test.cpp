// The conformance tables on the server store: the same cases as on the file, each on a fresh
// database of the throwaway server. A case not yet holding on the server is named below with
// the one word of why, and skipped; the list shrinks as the server learns them.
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

// The cases by why they do not hold yet: text written for the file where the server reads it
// otherwise (dialect: a block's condition bound as a number where the server wants a boolean,
// MERGE's match, ORDER BY outside a DISTINCT list, a bound ROWNUM limit, text written into a
// date by CREATE TABLE AS SELECT, an added column's default); an error the server gives where
// the file names another (errors: a text too long without its column, a year past 9999, a
// DROP of a table a view reads, a key's violation caught by its exception); a group function
// where the server refuses it before the engine can say so (grouping); a sequence beyond the
// server's 64 bits (bigint); two NEXTVAL of one row, which give two numbers on the server
// (nextval, a difference of the stores).
// clang-format off
const std::map<std::string, std::vector<std::string>> kNotYetOnTheServer = {
    {"dialect",
     {"plsql_RecursionInsideACaseExpression"}},
    {"errors",
     {"privileges_DdlReachesTheAccountsOwnSchemaOnly"}},
    {"precision",
     {"plsql_expressions_QuotientKeepsFifteenDigits"}},
    {"bigint",
     {"boundaries_SequenceBeyondSixtyFourBits"}},
    {"nextval",
     {"queries_NextvalGivesOneNumberPerRow"}},
};
// clang-format on

const std::string* notYet(const Case& c) {
    for (const auto& [reason, names] : kNotYetOnTheServer) {
        if (std::find(names.begin(), names.end(), c.name) != names.end())
            return &reason;
    }
    return nullptr;
}

class ServerConformance : public ServerTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ServerConformance, AnswersAsTheServer) {
    if (const std::string* reason = notYet(GetParam()); reason && !getenv("ZV_ALL"))
        GTEST_SKIP() << "not yet on the server: " << *reason;
    auto owner = Session::create(uri());
    RunCase(GetParam(), *owner, uri());
}

INSTANTIATE_TEST_SUITE_P(Cases, ServerConformance, ::testing::ValuesIn(AllCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace db::testing
