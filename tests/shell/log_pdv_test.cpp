// The daily text logs: the file of the name and day, the three kinds of entry, appending, and
// the two failures (a folder that cannot be made is given up silently, a file that cannot be
// written raises).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "rtl/datetime.h"
#include "rtl/exceptions.h"
#include "shell/log_pdv.h"
#include "support/temp_dir.h"

namespace shell {
namespace {

// The whole part of a TDateTime counts days and the fraction is the time of day. Passing a fixed
// moment makes the file suffix 260305 and the stamp 05/03/2026 14:30:05 predictable.
const rtl::TDateTime kFiveMarch = rtl::EncodeDate(2026, 3, 5) + rtl::EncodeTime(14, 30, 5, 0);

// Binary mode keeps line ends as they were written. A file that does not exist reads as "", so a
// missing log shows up as a failed comparison.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The message and log name passed in, then the file name and the exact contents expected.
struct EntryCase {
    const char* name;
    const char* msg;
    const char* nome;
    const char* file;
    const char* written;
};

void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << c.name;
}

class LogEntryTest : public ::testing::TestWithParam<EntryCase> {};

// The folder does not exist yet, so GravaLogPDV must create it. The rows fix the precedence: a
// message containing INICIO is written without a stamp, otherwise one containing FIM is written
// without a stamp and followed by an empty line, and other messages get the stamp. "INICIO e FIM"
// therefore has no empty line after it.
TEST_P(LogEntryTest, WritesTheEntryToTheDaysFile) {
    const EntryCase& c = GetParam();
    support::TempDir dir;
    std::filesystem::path folder = dir.path() / "LogPDV";
    GravaLogPDV(folder, c.msg, c.nome, kFiveMarch);
    EXPECT_EQ(Read(folder / c.file), c.written);
}

// clang-format off
const EntryCase kEntryCases[] = {
    {"EmptyNameIsTheNotifications", "pedido 12 enviado", "",        "Notificacoes_260305.txt", "05/03/2026 14:30:05 - pedido 12 enviado\n"},
    {"NamedFile",                   "pedido 12 enviado", "Pedidos", "Pedidos260305.txt",       "05/03/2026 14:30:05 - pedido 12 enviado\n"},
    {"InicioAsItStands",            "INICIO do envio",   "Pedidos", "Pedidos260305.txt",       "INICIO do envio\n"},
    {"FimAnywhereThenAnEmptyLine",  "envio sem FIM?",    "Pedidos", "Pedidos260305.txt",       "envio sem FIM?\n\n"},
    {"InicioBeforeFim",             "INICIO e FIM",      "Pedidos", "Pedidos260305.txt",       "INICIO e FIM\n"},
    {"LowerCaseInicioIsNoInicio",   "inicio do envio",   "Pedidos", "Pedidos260305.txt",       "05/03/2026 14:30:05 - inicio do envio\n"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Entries, LogEntryTest, ::testing::ValuesIn(kEntryCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Adding 1 to the date moves it one day at the same time, so the fourth entry goes to 260306 and
// the first file keeps its three entries, with the empty line after FIM.
TEST(LogPdvTest, AppendsToTheDaysFile) {
    support::TempDir dir;
    GravaLogPDV(dir.path(), "INICIO", "", kFiveMarch);
    GravaLogPDV(dir.path(), "um", "", kFiveMarch);
    GravaLogPDV(dir.path(), "FIM", "", kFiveMarch);
    GravaLogPDV(dir.path(), "outro dia", "", kFiveMarch + 1);
    EXPECT_EQ(Read(dir.path() / "Notificacoes_260305.txt"),
              "INICIO\n05/03/2026 14:30:05 - um\nFIM\n\n");
    EXPECT_EQ(Read(dir.path() / "Notificacoes_260306.txt"), "06/03/2026 14:30:05 - outro dia\n");
}

// A regular file already has the folder's name, so the directory cannot be created, whatever the
// permissions of the user running the test.
TEST(LogPdvTest, AFolderThatCannotBeMadeIsGivenUp) {
    support::TempDir dir;
    std::ofstream(dir.path() / "LogPDV") << "a file where the folder would be";
    EXPECT_NO_THROW(GravaLogPDV(dir.path() / "LogPDV", "pedido", "", kFiveMarch));
}

// A directory takes the place of the log file, so opening it for writing fails. Its name must
// match what the name and kFiveMarch produce; otherwise the entry would simply go to a new file.
TEST(LogPdvTest, AFileThatCannotBeWrittenRaises) {
    support::TempDir dir;
    std::filesystem::create_directory(dir.path() / "Pedidos260305.txt");
    EXPECT_THROW(GravaLogPDV(dir.path(), "pedido", "Pedidos", kFiveMarch), rtl::Exception);
}

}  // namespace
}  // namespace shell
