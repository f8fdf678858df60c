// Contracts with every member set, for round trips: each scalar to a value that shows on the
// wire (text with markup and letters beyond ASCII, numbers at the ends of their ranges, a
// decimal and a date-time with their written digits), records filled in turn and lists of two
// items, down to a depth; deeper records stay unset and deeper lists empty, so that contracts
// that hold themselves end.
#pragma once

#include "soap/remotable.h"

namespace partners::testing {

soap::RecordPtr Filled(const soap::RecordType& type, int depth = 2);

}  // namespace partners::testing
