// erp-host run with the real libQuintoral_2.so on a fresh demo database, offscreen: the road
// of the host protocol step by step (load, session rows written and consumed by DBSync, the
// language, the window export, LibExit), the clock check seen from both sides through the
// server clock's offset, and the module's dynamic symbols.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "run_host.h"
#include "support/demo_database.h"

namespace {

constexpr const char* kWarning = "Data/hora do servidor é muito diferente do computador local.";
// A few seconds, as a fraction of a day, keep the clock cases clear of the time the run takes.
constexpr double kMargin = 5.0 / 86400;

struct RunCase {
    const char* name;
    std::vector<std::string> options;
    double clockOffset;
    std::string shown;  // what the screenshot line says
};

void PrintTo(const RunCase& c, std::ostream* os) {
    *os << c.name;
}

std::string days(double value) {
    std::ostringstream text;
    text.precision(17);
    text << value;
    return text.str();
}

const std::string kQuotationList = "window \"Compra de Suprimentos\"";
const std::string kClockWarning = "window \"Aviso\" message \"" + std::string(kWarning) + "\"";

class EndToEndTest : public ::testing::TestWithParam<RunCase> {
  protected:
    support::TempDir dir_;
    std::string path_ = support::freshDemoDatabase(dir_);
};

TEST_P(EndToEndTest, RunsTheHostProtocol) {
    const RunCase& c = GetParam();
    std::string png = dir_.file("window.png");
    std::vector<std::string> args = {"run",          path_, "--module",       "Quintoral_2",
                                     "--screenshot", png,   "--clock-offset", days(c.clockOffset)};
    args.insert(args.end(), c.options.begin(), c.options.end());
    HostRun run = runHost(dir_, args);
    ASSERT_EQ(run.status, 0) << run.err;

    std::string exportName = c.options[1];
    std::string modal = std::find(c.options.begin(), c.options.end(), "--modal") != c.options.end()
                            ? " modal"
                            : " modeless";
    std::string language = "1";
    if (auto at = std::find(c.options.begin(), c.options.end(), "--language");
        at != c.options.end())
        language = *(at + 1);
    std::string module = std::string(ZV_QUINTORAL_2);
    std::string expected = "loaded " + module + "\n" + "DBSync language " + language +
                           ", session rows left 0\n" + exportName + modal + "\n";
    std::string screenshot = c.shown + " saved to " + png + "\n";
    std::string returned = exportName + " returned\n";
    // A modal window is saved inside the export's call, a modeless one after it returned.
    expected += modal == " modal" ? screenshot + returned : returned + screenshot;
    expected += "LibExit Quintoral_2\n";
    EXPECT_EQ(run.out, expected);
    EXPECT_GT(std::filesystem::file_size(png), 0u);
}

// clang-format off
const RunCase kRunCases[] = {
    {"ModalPortuguese",      {"--export", "Ex_F_CotacaoCompra", "--modal"},                     0, kQuotationList},
    {"ModalSpanish",         {"--export", "Ex_F_CotacaoCompra", "--modal", "--language", "2"},  0, "window \"Compra de Suministros\""},
    {"EnglishLeftEmptyShowsPortuguese", {"--export", "Ex_F_CotacaoCompra", "--modal", "--language", "3"}, 0, kQuotationList},
    {"ServerJustWithinAhead",  {"--export", "Ex_F_CotacaoCompra", "--modal"},  0.125 - kMargin, kQuotationList},
    {"ServerJustWithinBehind", {"--export", "Ex_F_CotacaoCompra", "--modal"}, -0.125 + kMargin, kQuotationList},
    {"ServerBeyondAhead",      {"--export", "Ex_F_CotacaoCompra", "--modal"},  0.125 + kMargin, kClockWarning},
    {"ServerBeyondBehind",     {"--export", "Ex_F_CotacaoCompra", "--modal"}, -0.125 - kMargin, kClockWarning},
    {"ModelessIgnoresTheClock", {"--export", "Ex_F_CotacaoCompra"},            1,               kQuotationList},
    {"MaterialsParameters",    {"--export", "ex_F_Parametros_Materiais", "--modal"}, 0, "window \"Parâmetros do Módulo Suprimentos\""},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Runs, EndToEndTest, ::testing::ValuesIn(kRunCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    std::vector<std::string> options;
    std::string message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTest, NamesWhatIsMissing) {
    support::TempDir dir;
    std::vector<std::string> args = {"run", support::freshDemoDatabase(dir)};
    args.insert(args.end(), GetParam().options.begin(), GetParam().options.end());
    HostRun run = runHost(dir, args);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
}

// clang-format off
const RefusalCase kRefusalCases[] = {
    {"UnknownModule",    {"--module", "Quintoral_9", "--export", "Ex_F_CotacaoCompra"}, "unknown module Quintoral_9"},
    {"UnknownExport",    {"--module", "Quintoral_2", "--export", "Ex_F_Nada"},          "module Quintoral_2 has no window export Ex_F_Nada"},
    {"ModuleNotBuilt",   {"--module", "Quintoral_3", "--export", "Ex_F_OrdemCompraDireta"}, "libQuintoral_3.so not found"},
    {"WrongPassword",    {"--module", "Quintoral_2", "--export", "Ex_F_CotacaoCompra", "--user", "ANA", "--password", "x"}, "ORA-01017"},
    {"UnknownCompany",   {"--module", "Quintoral_2", "--export", "Ex_F_CotacaoCompra", "--company", "9"}, "--company 9: no such company"},
    {"PictureNotWritten", {"--module", "Quintoral_2", "--export", "Ex_F_CotacaoCompra", "--screenshot", "/nonexistent/x.png"}, "cannot write the screenshot /nonexistent/x.png"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Refusals, RefusalTest, ::testing::ValuesIn(kRefusalCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ModuleSymbols, OnlyTheFourExportsAreDynamic) {
    std::unique_ptr<FILE, int (*)(FILE*)> nm(
        popen(("nm -D --defined-only " + std::string(ZV_QUINTORAL_2)).c_str(), "r"), pclose);
    ASSERT_TRUE(nm);
    std::set<std::string> names;
    char line[512];
    while (fgets(line, sizeof line, nm.get())) {
        std::istringstream fields(line);
        std::string address, type, name;
        fields >> address >> type >> name;
        names.insert(name);
    }
    EXPECT_EQ(names, (std::set<std::string>{"DBSync", "Ex_F_CotacaoCompra", "LibExit",
                                            "ex_F_Parametros_Materiais"}));
}

}  // namespace
