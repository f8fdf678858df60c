/*
 * Checks the number ranges of the three kinds of material and returns the first refusal, with its
 * message and the column concerned, or nothing when they pass. The checks run in a fixed order:
 * limits that are no integers, ranges that end before they start, overlaps between kinds, and last
 * the missing limits. The later steps read the limits without testing them again, so they depend
 * on the first loop having passed.
 */
#include "materials/faixas_numericas.h"

#include <charconv>
#include <cstdint>

#include "rtl/strings.h"

namespace materials {

namespace {

// Holds references to the caller's limit texts, so it must not outlive the call.
struct Faixa {
    const char* nome;  // as the messages name it
    const std::string& ini;
    const std::string& fim;
    const char* colunaIni;
    const char* colunaFim;
};

// Blank text counts as 0, and no result means that the text is not an integer. The whole text has
// to be consumed: "12a" stops at the letter and is refused, as are "+5" and a number too large for
// 64 bits.
std::optional<std::int64_t> Limite(const std::string& texto) {
    const std::string limpo = rtl::Trim(texto);
    if (limpo.empty())
        return 0;
    std::int64_t valor = 0;
    const auto [fim, erro] = std::from_chars(limpo.data(), limpo.data() + limpo.size(), valor);
    if (erro != std::errc() || fim != limpo.data() + limpo.size())
        return std::nullopt;
    return valor;
}

// Both ends belong to the range, so 1 to 100 and 100 to 200 conflict at 100.
bool Dentro(std::int64_t limite, std::int64_t ini, std::int64_t fim) {
    return ini <= limite && limite <= fim;
}

}  // namespace

std::optional<RecusaFaixaNumerica> VerificaFaixasNumericas(const FaixasNumericas& f) {
    const Faixa suprimentos{"Suprimentos", f.suprimentoIni, f.suprimentoFim,
                            "FAIXA_NUMERICA_SUPRIMENTO_INI", "FAIXA_NUMERICA_SUPRIMENTO_FIM"};
    const Faixa produtos{"Produtos", f.produtoIni, f.produtoFim, "FAIXA_NUMERICA_PRODUTO_INI",
                         "FAIXA_NUMERICA_PRODUTO_FIM"};
    const Faixa servicos{"Serviços", f.servicoIni, f.servicoFim, "FAIXA_NUMERICA_SERVICO_INI",
                         "FAIXA_NUMERICA_SERVICO_FIM"};
    const Faixa* todas[] = {&suprimentos, &produtos, &servicos};

    for (const Faixa* faixa : todas) {
        for (const auto& [texto, coluna] :
             {std::pair{&faixa->ini, faixa->colunaIni}, std::pair{&faixa->fim, faixa->colunaFim}}) {
            if (!Limite(*texto))
                return RecusaFaixaNumerica{"Atenção! O limite \"" + rtl::Trim(*texto) +
                                               "\" da Faixa numérica de " + faixa->nome +
                                               " não é um número inteiro.",
                                           coluna};
        }
        // An empty limit is asked for below, not taken as a range that ends before it starts.
        const bool completa = !rtl::Trim(faixa->ini).empty() && !rtl::Trim(faixa->fim).empty();
        // 500 to 100 is refused here, while a range of a single number, such as 7 to 7, passes.
        if (completa && *Limite(faixa->ini) > *Limite(faixa->fim))
            return RecusaFaixaNumerica{"Atenção! A Faixa numérica de " + std::string(faixa->nome) +
                                           " " + faixa->ini + " a " + faixa->fim +
                                           " começa depois do seu fim.",
                                       faixa->colunaIni};
    }

    // The order in which the limits are tested against the other kinds' ranges.
    const std::pair<const Faixa*, const Faixa*> ordem[] = {
        {&suprimentos, &produtos}, {&suprimentos, &servicos}, {&servicos, &produtos},
        {&servicos, &suprimentos}, {&produtos, &suprimentos}, {&produtos, &servicos}};
    // Each pair is tested both ways because a limit test misses a range that encloses the other.
    // With 1 to 100 against 20 to 30, neither 1 nor 100 lies within 20 to 30, but the reverse test
    // finds 20 within 1 to 100. The order also decides which kind the message names first.
    for (const auto& [faixa, outra] : ordem) {
        const std::int64_t ini = *Limite(outra->ini), fim = *Limite(outra->fim);
        if (Dentro(*Limite(faixa->ini), ini, fim) || Dentro(*Limite(faixa->fim), ini, fim))
            return RecusaFaixaNumerica{"Atenção! A Faixa numérica de " + std::string(faixa->nome) +
                                           " " + faixa->ini + " a " + faixa->fim +
                                           " conflita com a Faixa de " + outra->nome + ".",
                                       faixa->colunaIni};
    }

    // One message covers all three kinds, so it points to the first limit of Suprimentos whichever
    // one is blank.
    for (const Faixa* faixa : todas) {
        if (rtl::Trim(faixa->ini).empty() || rtl::Trim(faixa->fim).empty())
            return RecusaFaixaNumerica{
                "Atenção! Informe as Faixas Numéricas para Suprimentos, Produtos e Serviços!",
                suprimentos.colunaIni};
    }
    return std::nullopt;
}

}  // namespace materials
