// The two-way link between a client and its provider: each side holds the other, and linking
// one side to something new first unlinks what it held, so neither keeps a pointer the other
// has dropped.
#pragma once

#include <utility>

namespace pix::detail {

template <typename Outro, typename Proprio>
void TrocarLigacao(Outro*& atual, Outro* novo, Proprio* proprio, void (Outro::*ligar)(Proprio*)) {
    if (novo == atual)
        return;
    if (Outro* anterior = std::exchange(atual, nullptr))
        (anterior->*ligar)(nullptr);
    atual = novo;
    if (novo != nullptr)
        (novo->*ligar)(proprio);
}

}  // namespace pix::detail
