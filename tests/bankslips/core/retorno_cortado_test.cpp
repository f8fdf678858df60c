// Return files cut short, as a transfer or a full disk leaves them, read through the batch: every
// layout the banks read refuses a file whose last line is not its whole trailer, naming the file
// and the line, and the batch is left with nothing of it (no slip, its own number and date). The
// whole golden file still reads, and so does one whose trailer lost only its line end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arquivos.h"
#include "bankslips/core/cobranca.h"
#include "rtl/datetime.h"
#include "rtl/exceptions.h"
#include "support/temp_dir.h"

namespace bankslips {
namespace {

struct Leiaute {
    const char* name;
    const char* golden;
    int titulos;        // slips of the whole file
    int ultimoDetalhe;  // the line (from 1) of the last occurrence's last record
    int data;           // where a date of that record starts
};

// The dates: the credit date of a CNAB 400 detail, the due date of a T segment.
const Leiaute kLeiautes[] = {
    {"Cnab400Of341", "retorno400_341.txt", 3, 5, 296},
    {"Cnab400Of653", "retorno400_653.txt", 3, 5, 296},
    {"Cnab400Of104", "retorno400_104.txt", 3, 4, 294},
    {"Cnab240Of104", "retorno240_104.txt", 3, 8, 74},  // then the lot's and the file's trailers
};

// Where each line of the file starts, in bytes; one more entry for the end.
std::vector<std::size_t> InicioDasLinhas(const std::string& bytes) {
    std::vector<std::size_t> inicios = {0};
    for (std::size_t fim; (fim = bytes.find("\r\n", inicios.back())) != std::string::npos;) {
        inicios.push_back(fim + 2);
    }
    return inicios;
}

// The message of what the reading raised, or "" when it read.
std::string ErroDaLeitura(TbsCobranca& cobranca) {
    try {
        EXPECT_TRUE(cobranca.LerRetorno());
    } catch (const rtl::Exception& e) {
        return e.Message();
    }
    return "";
}

class RetornoCortado : public testing::TestWithParam<Leiaute> {};

TEST_P(RetornoCortado, IsRefusedNamingTheFileAndTheLineAndAppliesNothing) {
    const Leiaute& leiaute = GetParam();
    const std::string bytes = Bytes(Golden(leiaute.golden));
    const std::vector<std::size_t> inicio = InicioDasLinhas(bytes);
    const int linhas = static_cast<int>(inicio.size()) - 1;
    auto aLinha = [&](int n) { return inicio[static_cast<std::size_t>(n - 1)]; };
    const struct Corte {
        const char* name;
        std::size_t tamanho;  // bytes kept
        int linhaDoErro;      // 0: the file reads
    } cortes[] = {
        {"Whole", bytes.size(), 0},
        {"TheTrailerWithoutItsLineEnd", bytes.size() - 2, 0},
        {"InTheTrailer", aLinha(linhas) + 120, linhas},
        {"AfterTheTrailersFirstCharacter", aLinha(linhas) + 1, linhas},
        {"BeforeTheTrailer", aLinha(linhas), linhas - 1},
        {"MidDetail", aLinha(leiaute.ultimoDetalhe) + 150, leiaute.ultimoDetalhe},
        {"AfterTheLastDetail", aLinha(leiaute.ultimoDetalhe + 1), leiaute.ultimoDetalhe},
    };
    const support::TempDir pasta;
    for (const Corte& corte : cortes) {
        const std::string caminho = pasta.file(std::string(corte.name) + ".RET");
        GravaBytes(caminho, std::string_view(bytes).substr(0, corte.tamanho));
        TbsCobranca cobranca;
        cobranca.NomeArquivo = caminho;
        cobranca.NumeroArquivo = 99;
        cobranca.DataArquivo = rtl::EncodeDate(2020, 1, 2);
        cobranca.Titulos.Add(TbsTitulo());
        const std::string erro = ErroDaLeitura(cobranca);
        if (corte.linhaDoErro == 0) {
            EXPECT_EQ(erro, "") << corte.name;
            EXPECT_EQ(cobranca.Titulos.Count(), leiaute.titulos) << corte.name;
            EXPECT_NE(cobranca.NumeroArquivo, 99) << corte.name;
            continue;
        }
        EXPECT_EQ(erro, "O arquivo retorno " + caminho + " está incompleto: a linha " +
                            std::to_string(corte.linhaDoErro) + " não é o trailer do arquivo")
            << corte.name;
        EXPECT_EQ(cobranca.Titulos.Count(), 0) << corte.name;
        EXPECT_EQ(cobranca.NumeroArquivo, 99) << corte.name;
        EXPECT_EQ(cobranca.DataArquivo, rtl::EncodeDate(2020, 1, 2)) << corte.name;
    }
}

// A field that is no date in the last occurrence stops the reading there: the occurrences read
// before it are dropped with the rest of the file.
TEST_P(RetornoCortado, AnyFailureLeavesNoSlipOfTheFile) {
    const Leiaute& leiaute = GetParam();
    std::string bytes = Bytes(Golden(leiaute.golden));
    const std::size_t inicio =
        InicioDasLinhas(bytes)[static_cast<std::size_t>(leiaute.ultimoDetalhe - 1)];
    bytes.replace(inicio + static_cast<std::size_t>(leiaute.data - 1), 2, "32");  // the 32nd
    const support::TempDir pasta;
    TbsCobranca cobranca;
    cobranca.NomeArquivo = pasta.file("datainvalida.RET");
    GravaBytes(cobranca.NomeArquivo, bytes);
    EXPECT_NE(ErroDaLeitura(cobranca).find("Linha " + std::to_string(leiaute.ultimoDetalhe)),
              std::string::npos);
    EXPECT_EQ(cobranca.Titulos.Count(), 0);
    EXPECT_EQ(cobranca.NumeroArquivo, 0);
    EXPECT_EQ(cobranca.DataArquivo, 0);
}

INSTANTIATE_TEST_SUITE_P(Leiautes, RetornoCortado, testing::ValuesIn(kLeiautes),
                         [](const auto& info) { return std::string(info.param.name); });

// A CNAB 240 file whose trailer stands whole but with no lot trailer before it: the line before
// is an occurrence, which the reader would otherwise have passed over as the lot's trailer.
TEST(RetornoCortado240, ALotWithoutItsTrailerIsRefused) {
    const std::string bytes = Bytes(Golden("retorno240_104.txt"));
    const std::vector<std::size_t> inicio = InicioDasLinhas(bytes);
    const support::TempDir pasta;
    TbsCobranca cobranca;
    cobranca.NomeArquivo = pasta.file("semtrailerdolote.RET");
    GravaBytes(cobranca.NomeArquivo, bytes.substr(0, inicio[8]) + bytes.substr(inicio[9]));
    EXPECT_EQ(ErroDaLeitura(cobranca), "O arquivo retorno " + cobranca.NomeArquivo +
                                           " está incompleto: a linha 8 não é o trailer do lote");
    EXPECT_EQ(cobranca.Titulos.Count(), 0);
}

}  // namespace
}  // namespace bankslips
