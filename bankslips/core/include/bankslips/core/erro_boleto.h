// The error of the bank-slip component: a Portuguese message that names the bank code or the
// file, as "O banco 999 não está disponível".
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "rtl/exceptions.h"

namespace bankslips {

class EBoleto : public rtl::Exception {
  public:
    using Exception::Exception;
};

// The pattern with each "%s" replaced by the next value, in order:
//   PreencheMensagem("banco %s - %s", {"275", "Banco Real S.A."}) is "banco 275 - Banco Real S.A."
std::string PreencheMensagem(std::string_view padrao,
                             std::initializer_list<std::string_view> valores);

}  // namespace bankslips
