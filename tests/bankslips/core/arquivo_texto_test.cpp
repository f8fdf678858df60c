// The banks' files in Windows-1252 with CR LF, read back as written; the byte-order marks that
// make a file UTF-8 or UTF-16; a character the code page lacks; a write killed halfway.
#include "bankslips/core/arquivo_texto.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "arquivos.h"
#include "mensagem_erro.h"
#include "support/temp_dir.h"

namespace bankslips {
namespace {

// Writes and reads small text files in a temporary folder and compares raw bytes on one side and
// decoded lines on the other, so that an error made alike in both directions cannot hide. Linhas
// builds the lists handed to GravaArquivoTexto; GravaBytes and Bytes go around the encoding to
// plant and inspect exact contents. Failures are checked by their whole message and by what is
// left on disk, including after a child process dies while writing.
rtl::TStringList Linhas(std::initializer_list<const char*> textos) {
    rtl::TStringList linhas;
    for (const char* texto : textos) {
        linhas.Add(texto);
    }
    return linhas;
}

TEST(ArquivoTexto, WritesWindows1252WithCrLfAfterEveryLine) {
    support::TempDir pasta;
    const std::string caminho = pasta.file("remessa.txt");
    GravaArquivoTexto(caminho, Linhas({"Itaú € 1,5", "SÃO PAULO – “SP”", ""}));
    // The euro sign, the dash and the curly quotes sit at 0x80 to 0x9F, where Latin-1 has only
    // control codes, so they tell the two code pages apart. The empty last line still gets its own
    // CR LF, and the reading below must return it as a third line without adding a fourth.
    EXPECT_EQ(Bytes(caminho), "Ita\xFA \x80 1,5\r\nS\xC3O PAULO \x96 \x93SP\x94\r\n\r\n");

    const rtl::TStringList lidas = LeArquivoTexto(caminho);
    ASSERT_EQ(lidas.Count(), 3);
    EXPECT_EQ(lidas[0], "Itaú € 1,5");
    EXPECT_EQ(lidas[1], "SÃO PAULO – “SP”");
    EXPECT_EQ(lidas[2], "");
}

// Windows-1252 assigns no character to 0x81, 0x8D, 0x8F, 0x90 and 0x9D; these too must survive the
// round trip. Zero is left out.
TEST(ArquivoTexto, EveryByteReadsAndWritesBackAsItself) {
    std::string todos;
    for (int b = 1; b < 256; ++b) {
        todos += static_cast<char>(b);
    }
    EXPECT_EQ(ParaWindows1252(DeWindows1252(todos)), todos);
}

TEST(ArquivoTexto, ReadsLfAndCrLinesAndTheUnicodeMarks) {
    support::TempDir pasta;
    struct Case {
        const char* name;
        // The UTF-16 cases contain zero bytes, at which a plain literal would end, so their
        // lengths are given: 2 for the mark plus 9 units of 2 bytes is 20, and 2 plus 8 units is
        // 18. The marks stand in separate literals because a following "a" would be read as one
        // more hex digit of the escape.
        std::string_view bytes;
    } casos[] = {
        {"Windows1252WithLf", "a\xE7\xE3o\nb\rc"},
        {"Utf8Mark",
         "\xEF\xBB\xBF"
         "a\xC3\xA7\xC3\xA3o\r\nb\r\nc"},
        {"Utf16LittleEndianMark", std::string_view("\xFF\xFE"
                                                   "a\0\xE7\0\xE3\0o\0\r\0\n\0b\0\n\0c\0",
                                                   20)},
        {"Utf16BigEndianMark", std::string_view("\xFE\xFF"
                                                "\0a\0\xE7\0\xE3\0o\0\n\0b\0\n\0c",
                                                18)},
    };
    for (const Case& c : casos) {
        const std::string caminho = pasta.file(std::string(c.name) + ".txt");
        GravaBytes(caminho, c.bytes);
        const rtl::TStringList linhas = LeArquivoTexto(caminho);
        ASSERT_EQ(linhas.Count(), 3) << c.name;
        EXPECT_EQ(linhas[0], "ação") << c.name;
        EXPECT_EQ(linhas[1], "b") << c.name;
        EXPECT_EQ(linhas[2], "c") << c.name;
    }
}

TEST(ArquivoTexto, ACharacterTheCodePageLacksLeavesTheFileAsItWas) {
    support::TempDir pasta;
    const std::string caminho = pasta.file("remessa.txt");
    GravaBytes(caminho, "anterior\r\n");
    // The first line could be encoded and the second could not, so the message must count lines
    // from 1 and the old content must survive whole.
    EXPECT_EQ(MensagemDoErro([&] {
                  GravaArquivoTexto(caminho, Linhas({"ok", "seta → aqui"}));
              }),
              "Não foi possível gravar o arquivo " + caminho +
                  ": linha 2: O caractere U+2192 não existe em Windows-1252");
    EXPECT_EQ(Bytes(caminho), "anterior\r\n");
}

std::vector<std::string> NomesNaPasta(const support::TempDir& pasta) {
    std::vector<std::string> nomes;
    for (const auto& entrada : std::filesystem::directory_iterator(pasta.path())) {
        nomes.push_back(entrada.path().filename().string());
    }
    // Directory order is unspecified; sorting lets the callers compare by position.
    std::sort(nomes.begin(), nomes.end());
    return nomes;
}

// A process killed in the middle of its write (here by the signal of the size limit, whose
// default ends it) leaves its partial file beside the good one; the next write into the folder
// removes it, and only it: not the good file, not a file of another name, not the file another
// writer still holds.
TEST(ArquivoTexto, AWriteKilledMidwayLeavesAPartialFileThatTheNextWriteRemoves) {
    support::TempDir pasta;
    const std::string remessa = pasta.file("CB.REM");
    GravaBytes(remessa, "anterior\r\n");
    // Three lines of 400 characters plus CR LF make 1206 bytes, which crosses the limit of 1000
    // set below.
    const std::string linha(400, 'x');
    const pid_t filho = fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
        // The signal's default action also dumps core; a zero limit keeps that file from being
        // left behind.
        rlimit semCore{0, 0};
        setrlimit(RLIMIT_CORE, &semCore);
        rlimit limite{1000, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limite);
        // An ignored signal is inherited, and the write would then fail with an error instead of
        // ending the process.
        std::signal(SIGXFSZ, SIG_DFL);
        GravaArquivoTexto(remessa, Linhas({linha.c_str(), linha.c_str(), linha.c_str()}));
        // Reached only if the write was not killed; the parent's check for the signal then fails.
        // _exit skips the destructors, so the child does not remove the folder the parent is
        // using.
        _exit(0);
    }
    int estado = 0;
    ASSERT_EQ(waitpid(filho, &estado, 0), filho);
    ASSERT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGXFSZ) << estado;
    const std::vector<std::string> depoisDoFim = NomesNaPasta(pasta);
    ASSERT_EQ(depoisDoFim.size(), 2u);
    // "CB.REM" is a prefix of the partial name and sorts first, so the partial file is at index 1.
    EXPECT_TRUE(std::regex_match(depoisDoFim[1], std::regex(R"(CB\.REM\.[0-9a-f]{8}~)")))
        << depoisDoFim[1];
    EXPECT_EQ(Bytes(pasta.file(depoisDoFim[1])).size(), 1000u);

    GravaBytes(pasta.file("notas~"), "do usuário");
    // Ends in a tilde like a partial file, but "bak" is not eight hex digits, so it must stay.
    GravaBytes(pasta.file("CB.REM.bak~"), "do usuário");
    const std::string emCurso = pasta.file("CB.REM2.0badcafe~");
    GravaBytes(emCurso, "de outro processo");
    const int outroProcesso = ::open(emCurso.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(outroProcesso, 0);
    // A flock belongs to the open file description, so this descriptor stands in for another
    // process even within the same one. The name fits the partial pattern, which leaves the lock
    // as the only reason to spare the file.
    ASSERT_EQ(::flock(outroProcesso, LOCK_EX), 0);
    // Writes under a different name than the killed write, so the cleanup has to cover the folder
    // and not just the partial files of its own target.
    GravaArquivoTexto(pasta.file("CB.REM3"), Linhas({"a"}));
    ::close(outroProcesso);
    EXPECT_EQ(NomesNaPasta(pasta),
              (std::vector<std::string>{"CB.REM", "CB.REM.bak~", "CB.REM2.0badcafe~", "CB.REM3",
                                        "notas~"}));
    EXPECT_EQ(Bytes(remessa), "anterior\r\n");
    EXPECT_EQ(Bytes(pasta.file("CB.REM3")), "a\r\n");
}

TEST(ArquivoTexto, FilesThatCannotBeReadOrWrittenAreNamed) {
    support::TempDir pasta;
    const std::string ausente = pasta.file("nada/retorno.txt");
    EXPECT_EQ(MensagemDoErro([&] { LeArquivoTexto(ausente); }),
              "Não foi possível abrir o arquivo " + ausente);
    EXPECT_EQ(MensagemDoErro([&] { GravaArquivoTexto(ausente, Linhas({"x"})); }),
              "Não foi possível gravar o arquivo " + ausente);
    const std::string impar = pasta.file("impar.txt");
    // Two bytes of mark, two for "a" and a single one for "b": the last unit is cut in half.
    GravaBytes(impar, std::string_view("\xFF\xFE"
                                       "a\0b",
                                       5));
    EXPECT_EQ(
        MensagemDoErro([&] { LeArquivoTexto(impar); }),
        "O arquivo " + impar + " começa com a marca de UTF-16 mas tem um número ímpar de bytes");
}

}  // namespace
}  // namespace bankslips
