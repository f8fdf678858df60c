// The numeric code ranges of supplies, products and services (the configuration row): the
// checks that an active control must pass before the ranges are stored.
#pragma once

#include <optional>
#include <string>

namespace materials {

// The six limits as their edits show them (empty when empty).
struct FaixasNumericas {
    std::string suprimentoIni, suprimentoFim;
    std::string produtoIni, produtoFim;
    std::string servicoIni, servicoFim;
};

struct RecusaFaixaNumerica {
    std::string mensagem;
    std::string foco;  // the column whose edit takes the focus
};

// The first refusal of active ranges, in order: a range whose two limits are given and that
// starts after its end, a limit
// inside another kind's range (both ends included; an empty limit counts as 0), then a limit
// left empty. A limit that is not a whole number is refused as such.
std::optional<RecusaFaixaNumerica> VerificaFaixasNumericas(const FaixasNumericas& faixas);

}  // namespace materials
