// A secret kept scrambled in memory (client id and secret, the certificate password), so that
// it shows in no plain string of a memory dump: the bytes are XORed with a random pad made
// anew at each change, and unscrambled only when read.
#pragma once

#include <string>
#include <string_view>

namespace pix {

class TSegredo {
  public:
    std::string Valor() const;
    // True when the value changed.
    bool Definir(std::string_view valor);
    bool Vazio() const { return embaralhado_.empty(); }

  private:
    std::string embaralhado_;
    std::string mascara_;
};

}  // namespace pix
