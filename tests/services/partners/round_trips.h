// Round trips of a binding's contracts: a contract is written as its element, read back by its
// own type and written again into the same bytes, with exactly the members that were specified
// specified again.
#pragma once

#include <vector>

#include "services/soap/catalogue.h"
#include "services/soap/remotable.h"

namespace partners::testing {

// A contract with every member set: each scalar to a value that shows on the wire (text with
// markup and letters beyond ASCII, numbers at the ends of their ranges, a decimal and a
// date-time with their written digits), records filled in turn and lists of two items, down to a
// depth; deeper records stay unset and deeper lists empty, so that contracts that hold
// themselves end.
soap::RecordPtr Filled(const soap::RecordType& type, int depth = 2);

// Every record type a catalogue registers, type and element classes alike, in its order.
std::vector<const soap::RecordType*> RecordsOf(const soap::Catalogue& catalogue);

void ExpectRoundTrip(const soap::TRemotable& record);

}  // namespace partners::testing
