// The banks' code tables as data, one row a value: an enumeration of ours and the bank's code for
// it, or the reverse.
//   constexpr Traducao<TAceiteDocumento, const char*> kAceite[] = {{adSim, "A"}, {adNao, "N"}};
//   Traduz(kAceite, adNao, "") is "N"
#pragma once

#include <cstddef>
#include <type_traits>

namespace bankslips {

template <class Chave, class Valor>
struct Traducao {
    Chave chave;
    Valor valor;
};

// The value of the key's row, or `senao` when no row has it.
template <class Chave, class Valor, std::size_t N>
Valor Traduz(const Traducao<Chave, Valor> (&tabela)[N], std::type_identity_t<Chave> chave,
             std::type_identity_t<Valor> senao) {
    for (const Traducao<Chave, Valor>& linha : tabela) {
        if (linha.chave == chave) {
            return linha.valor;
        }
    }
    return senao;
}

}  // namespace bankslips
