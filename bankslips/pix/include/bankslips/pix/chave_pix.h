// The kind of a PIX key, by the key's rules:
//   "12345678909"                           CPF (11 digits with their check digits)
//   "11222333000181"                        CNPJ (14 digits with their check digits)
//   "+5511987654321"                        phone ("+" and 2 to 15 digits)
//   "pix@exemplo.com.br"                    e-mail (up to 77 characters, local@domain)
//   "123e4567-e12b-12d1-a456-426655440000"  random key (8-4-4-4-12 hexadecimal digits)
// Anything else, blanks inside included, has no kind (tchNenhuma).
#pragma once

#include <string_view>

#include "bankslips/pix/pix_tipos.h"

namespace pix {

TPixTipoChave DetectarTipoChave(std::string_view chave);

}  // namespace pix
