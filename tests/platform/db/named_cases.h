// Helpers for the engine's tables of named cases: each row is named by the edge case it shows,
// and an expected error is compared by the server's full text.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "db/error.h"

namespace db::testing {

template <class Row>
std::string rowName(const ::testing::TestParamInfo<Row>& info) {
    return info.param.name;
}

// The ORA- message that body throws, the server's own words on the line after where it gave
// them, or "" when it throws nothing.
template <class F>
std::string oraMessage(F&& body) {
    try {
        body();
    } catch (const OraError& e) {
        return e.account().empty() ? e.what() : e.what() + ("\n" + e.account());
    }
    return "";
}

}  // namespace db::testing
