/*
 * Gives the class name under which an exception is logged, by trying casts in order, the PIX and
 * HTTP errors before the general ones.
 */
#include "bankslips/pix/pix_exception.h"

#include "net/http_client.h"

namespace pix {

std::string NomeClasseErro(const std::exception& erro) {
    if (dynamic_cast<const EPixError*>(&erro) != nullptr)
        return "EPixError";
    if (dynamic_cast<const net::EHttpError*>(&erro) != nullptr)
        return "EHttpError";
    if (dynamic_cast<const rtl::Exception*>(&erro) != nullptr)
        return "Exception";
    return "std::exception";
}

}  // namespace pix
