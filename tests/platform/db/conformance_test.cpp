// The engine against the server's documented answers (conformance_cases.h), each case on a
// fresh database file.
#include <gtest/gtest.h>

#include "conformance_cases.h"
#include "engine_test_support.h"

namespace db::testing {
namespace {

class Conformance : public EngineTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Conformance, AnswersAsTheServer) {
    RunCase(GetParam(), db(), path());
}

INSTANTIATE_TEST_SUITE_P(Cases, Conformance, ::testing::ValuesIn(AllCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace db::testing
