// What the quotation editor says when it finds another buyer's work on its process: the click
// or the write changes nothing, and the buyer opens the process again to see it.
#pragma once

namespace purchasing {

inline constexpr const char* kVencedorApuradoPorOutro =
    "O Vencedor já foi apurado por outro usuário! Por favor, saia e entre novamente neste "
    "Processo de Compra para Atualizar sua tela! ";
inline constexpr const char* kCompraFechadaPorOutro =
    "Esta Compra já foi fechada por outro usuário! Por favor, saia e entre novamente neste "
    "Processo de Compra para Atualizar sua tela! ";
inline constexpr const char* kCotacaoEncerradaPorOutro =
    "Cotação já encerrada por Outro Usuário! Por favor, saia e entre novamente neste Processo "
    "de Compra para Atualizar a sua tela! ";
inline constexpr const char* kCotacaoDesfeitaPorOutro =
    "Cotação já Desfeita por Outro Usuário! Por favor, saia e entre novamente neste Processo de "
    "Compra para Atualizar a sua tela! ";

}  // namespace purchasing
