// The printed documents' texts in the user's language (the purchase order and the quotation
// request), and the registration numbers as the installation's mask shows them.
#pragma once

#include <string>

namespace orders {

// The Spanish text of a Portuguese label of a document (language 2); every other language
// keeps the Portuguese.
std::string TextoDocumento(const std::string& portugues, int idioma);

// The session's language, 1 (Portuguese) when the module has none.
int IdiomaDocumento();

// The digits laid into the mask's places ("99.999.999/9999-99"; what follows a ";" is the
// mask's options), its other characters standing as they are. A number whose digits do not
// fill the mask exactly, or an empty mask, shows as it is.
std::string AplicaMascara(const std::string& mascara, const std::string& numero);

}  // namespace orders
