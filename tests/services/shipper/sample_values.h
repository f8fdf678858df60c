// Values for the shipper platform's wire tests. Each member gets a value of its own, told apart
// by a seed: a text with accents, "&", "<", CR LF and blanks at its edges; an int at a bound;
// a long beyond 2^32; a decimal of 30 digits; a date-time with seven fraction digits in one of
// the four kinds of zone (none, Z, +14:00, -03:30); the last enumeration value; a variant; a
// list of two items; a record filled down to a depth (below it, record members stay unset and
// record items empty).
#pragma once

#include <string>

#include "services/soap/remotable.h"

namespace soap::shipper {

inline constexpr int kFillDepth = 2;

Value SampleValue(const TypeInfo& type, int seed, int depth);
// Every member set; records below kFillDepth filled as well.
RecordPtr FilledRecord(const RecordType& type, int depth);

// Where two values differ, values and specified marks of every record below included; "" when
// they are the same.
std::string Difference(const Value& a, const Value& b, const std::string& path);

}  // namespace soap::shipper
