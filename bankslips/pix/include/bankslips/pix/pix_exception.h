// The errors the PIX clients raise, with their Portuguese messages.
#pragma once

#include <exception>
#include <string>

#include "rtl/exceptions.h"

namespace pix {

class EPixError : public rtl::Exception {
  public:
    using rtl::Exception::Exception;
};

// "EPixError", "EHttpError", ...: the class a failure's log line names.
std::string NomeClasseErro(const std::exception& erro);

}  // namespace pix
