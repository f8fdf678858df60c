// The API's date-times (RFC 3339) as the machine's local time, to the millisecond:
//   "2026-03-01T13:05:00.250Z" and "2026-03-01T10:05:00.250-03:00" are both 01/03/2026
//   10:05:00.250 in São Paulo. A text without offset is taken as local time as written; one
//   that is no date-time raises EPixError naming it.
#pragma once

#include <string_view>

#include "rtl/datetime.h"

namespace pix::detail {

rtl::TDateTime HoraLocalDeRFC3339(std::string_view texto);

}  // namespace pix::detail
