// The base name a stored document is written under: folders of either kind dropped, names
// that leave nothing refused.
#include <gtest/gtest.h>

#include "framework/abre_arquivo.h"

namespace {

TEST(AbreArquivo, WritesUnderTheBaseNameOnly) {
    struct Caso {
        const char* nome;
        const char* base;
    };
    for (const Caso& caso : {Caso{"proposta.pdf", "proposta.pdf"},
                             Caso{"C:\\Propostas\\2026\\proposta.pdf", "proposta.pdf"},
                             Caso{"../../etc/passwd", "passwd"}, Caso{"..\\..\\x.txt", "x.txt"}})
        EXPECT_EQ(framework::NomeBaseArquivo(caso.nome), caso.base) << caso.nome;
    for (const char* invalido : {"", ".", "..", "pasta/", "a/..", "C:\\"})
        EXPECT_THROW(framework::NomeBaseArquivo(invalido), std::exception) << invalido;
}

}  // namespace
