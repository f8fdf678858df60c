// The one exception of the report engine: a layout it cannot draw, a file it cannot write, a
// bar code that cannot encode its text.
#pragma once

#include "rtl/exceptions.h"

namespace report {

class EReportError : public rtl::Exception {
  public:
    using rtl::Exception::Exception;
};

}  // namespace report
