// The canonical form that wire tests compare, so that prefixes, the place of namespace
// declarations, attribute order and indentation never count: one line per element,
// "{namespace}name" with its attributes sorted (an xsi:type value and the type of a
// SOAP-ENC:arrayType resolved to "{namespace}name"), and its text on the line below when it
// has any; the white space between the elements of element-only content is dropped.
//
//   <a:Place xmlns:a="urn:x"><token>7</token></a:Place>   ->   {urn:x}Place
//                                                                {}token
//                                                                  "7"
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace soap::testing {

std::string Canonical(std::string_view xml);

// The golden file of that name in the suite's golden folder (ZV_GOLDEN_DIR); a missing file
// fails the test that reads it.
std::string Golden(std::string_view name);

// A message or an element as the code writes it, beside the golden file of what the rules say
// it must be: one row of a table of wire cases.
struct GoldenCase {
    const char* name;
    std::function<std::string()> written;
    const char* golden;
};

void PrintTo(const GoldenCase& c, std::ostream* os);
std::string GoldenCaseName(const ::testing::TestParamInfo<GoldenCase>& info);
// The two canonical forms are the same.
void ExpectGolden(const GoldenCase& c);

}  // namespace soap::testing
