/*
 * Holds a credential as its bytes XORed with a random mask of the same length; Valor applies the
 * mask again to get the text back, and Definir draws a new mask for each changed value.
 */
#include "bankslips/pix/segredo.h"

#include <openssl/rand.h>

#include "bankslips/pix/pix_exception.h"

namespace pix {

std::string TSegredo::Valor() const {
    std::string valor = embaralhado_;
    for (std::size_t i = 0; i < valor.size(); ++i)
        valor[i] = static_cast<char>(valor[i] ^ mascara_[i]);
    return valor;
}

bool TSegredo::Definir(std::string_view valor) {
    if (valor == Valor())
        return false;
    std::string mascara(valor.size(), '\0');
    // Drawn into a local before either member changes, so a failure keeps the old credential
    // readable. An empty value needs no bytes.
    if (!mascara.empty() && RAND_bytes(reinterpret_cast<unsigned char*>(mascara.data()),
                                       static_cast<int>(mascara.size())) != 1)
        throw EPixError("Falha ao guardar a credencial: sem bytes aleatórios");
    embaralhado_.assign(valor);
    for (std::size_t i = 0; i < embaralhado_.size(); ++i)
        embaralhado_[i] = static_cast<char>(embaralhado_[i] ^ mascara[i]);
    mascara_ = std::move(mascara);
    return true;
}

}  // namespace pix
