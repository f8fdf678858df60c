// The canonical form that wire tests compare, so that prefixes, the place of namespace
// declarations, attribute order and indentation never count: one line per element,
// "{namespace}name" with its attributes sorted (an xsi:type value resolved to
// "{namespace}name"), and its text on the line below when it has any; the white space between
// the elements of element-only content is dropped.
//
//   <a:Place xmlns:a="urn:x"><token>7</token></a:Place>   ->   {urn:x}Place
//                                                                {}token
//                                                                  "7"
#pragma once

#include <string>
#include <string_view>

namespace soap::testing {

std::string Canonical(std::string_view xml);

// The golden file of that name in tests/services/golden; a missing file fails the test that
// reads it.
std::string Golden(std::string_view name);

}  // namespace soap::testing
