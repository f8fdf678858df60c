// The base name a stored document is written under (folders of either kind dropped, names
// that leave nothing refused) and the file written there.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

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

// A second document of the same name replaces the first whole, also when it is shorter; a name
// the disk cannot take is refused with the path, not written elsewhere.
TEST(AbreArquivo, ASecondFileOfTheSameNameReplacesTheFirst) {
    const auto bytes = [](const std::string& texto) {
        return db::Bytes(texto.begin(), texto.end());
    };
    const std::string primeiro =
        framework::GravaArquivoTemporario("C:\\Propostas\\proposta.txt", bytes("versão longa"));
    const std::string segundo = framework::GravaArquivoTemporario("proposta.txt", bytes("curta"));
    EXPECT_EQ(primeiro, segundo);
    std::ifstream lido(segundo, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(lido), {}), "curta");
    EXPECT_THROW(framework::GravaArquivoTemporario(std::string(300, 'a') + ".pdf", bytes("x")),
                 std::exception);
}

}  // namespace
