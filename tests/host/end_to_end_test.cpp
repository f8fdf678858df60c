// erp-host run with the real modules on a fresh demo database, offscreen: the road of the host
// protocol step by step (load, session rows written and consumed by DBSync or the parameter
// text of DBSyncXE, the language, the window export, LibExit), the clock check seen from both
// sides through the server clock's offset, and the modules' dynamic symbols.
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

// Drives erp-host through runHost with argument lists taken from case tables and checks its exit
// status and printed text. The success tests rebuild the whole standard output from the case, so
// the wording and the order of the step lines are both fixed, and then look at the screenshot
// file. The refusal test searches the error text for one fragment. Runs share nothing, since each
// starts with its own folder and database. The last test starts no host and lists the symbols of
// the built libraries.
constexpr const char* kWarning = "Data/hora do servidor é muito diferente do computador local.";
// A few seconds, as a fraction of a day, keep the clock cases clear of the time the run takes.
constexpr double kMargin = 5.0 / 86400;

// A module that joins the host's session.
struct HostSessionModule {
    const char* name;
    // Compared verbatim with the path in the loaded line, so the build must define the macro just
    // as the host prints it.
    const char* library;
};
const HostSessionModule kPurchasing{"Quintoral_2", ZV_QUINTORAL_2};
const HostSessionModule kStatus{"Quintoral", ZV_QUINTORAL};

struct RunCase {
    const char* name;
    HostSessionModule module;
    // The export name must stay second, because the test reads options[1] for the lines it
    // expects.
    std::vector<std::string> options;
    // In days: 0.125 is three hours and 1 a whole day, negative when the server is behind.
    double clockOffset;
    std::string shown;  // what the screenshot line says
};

// GoogleTest finds this by argument-dependent lookup and prints the name where it would otherwise
// dump the bytes of the case.
void PrintTo(const RunCase& c, std::ostream* os) {
    *os << c.name;
}

// Seventeen significant digits carry a double through text unchanged; the stream's default six
// would turn 0.12494213 into 0.124942.
std::string days(double value) {
    std::ostringstream text;
    text.precision(17);
    text << value;
    return text.str();
}

// These strings are built at start-up in the order written, so they must stay above kRunCases,
// which copies them.
const std::string kQuotationList = "window \"Compra de Suprimentos\"";
const std::string kStatusQuery = "window \"Consulta Ordem de Compra\"";
const std::string kClockWarning = "window \"Aviso\" message \"" + std::string(kWarning) + "\"";

// A fresh demo database for each run.
template <class Case>
class HostRunTest : public ::testing::TestWithParam<Case> {
  protected:
    // Must be declared before path_, whose initializer uses it; members are initialized in order
    // of declaration.
    support::TempDir dir_;
    std::string path_ = support::freshDemoDatabase(dir_);
};

using EndToEndTest = HostRunTest<RunCase>;

// Takes the expected text from the same options the host is given, so a new case needs only a
// table row.
TEST_P(EndToEndTest, RunsTheHostProtocol) {
    const RunCase& c = GetParam();
    std::string png = dir_.file("window.png");
    std::vector<std::string> args = {"run",          path_, "--module",       c.module.name,
                                     "--screenshot", png,   "--clock-offset", days(c.clockOffset)};
    args.insert(args.end(), c.options.begin(), c.options.end());
    HostRun run = runHost(dir_, args);
    ASSERT_EQ(run.status, 0) << run.err;

    std::string exportName = c.options[1];
    std::string modal = std::find(c.options.begin(), c.options.end(), "--modal") != c.options.end()
                            ? " modal"
                            : " modeless";
    // The language expected when no --language is given; where a case has the option, its value
    // must follow, since the next element is read.
    std::string language = "1";
    if (auto at = std::find(c.options.begin(), c.options.end(), "--language");
        at != c.options.end())
        language = *(at + 1);
    // Zero rows left means DBSync has consumed the session rows before the window export is
    // called.
    std::string expected = "loaded " + std::string(c.module.library) + "\n" + "DBSync language " +
                           language + ", session rows left 0\n" + exportName + modal + "\n";
    std::string screenshot = c.shown + " saved to " + png + "\n";
    std::string returned = exportName + " returned\n";
    // A modal window is saved inside the export's call, a modeless one after it returned.
    expected += modal == " modal" ? screenshot + returned : returned + screenshot;
    expected += "LibExit " + std::string(c.module.name) + "\n";
    // Equality over the whole text also catches a missing, repeated or extra line, which a search
    // would let through.
    EXPECT_EQ(run.out, expected);
    // The line alone does not prove a picture: the file must exist, as file_size throws when it
    // does not, and hold data.
    EXPECT_GT(std::filesystem::file_size(png), 0u);
}

// clang-format off
const RunCase kRunCases[] = {
    {"ModalPortuguese",      kPurchasing, {"--export", "Ex_F_CotacaoCompra", "--modal"},                     0, kQuotationList},
    {"ModalSpanish",         kPurchasing, {"--export", "Ex_F_CotacaoCompra", "--modal", "--language", "2"},  0, "window \"Compra de Suministros\""},
    {"EnglishLeftEmptyShowsPortuguese", kPurchasing, {"--export", "Ex_F_CotacaoCompra", "--modal", "--language", "3"}, 0, kQuotationList},
    {"ServerJustWithinAhead",  kPurchasing, {"--export", "Ex_F_CotacaoCompra", "--modal"},  0.125 - kMargin, kQuotationList},
    {"ServerJustWithinBehind", kPurchasing, {"--export", "Ex_F_CotacaoCompra", "--modal"}, -0.125 + kMargin, kQuotationList},
    {"ServerBeyondAhead",      kPurchasing, {"--export", "Ex_F_CotacaoCompra", "--modal"},  0.125 + kMargin, kClockWarning},
    {"ServerBeyondBehind",     kPurchasing, {"--export", "Ex_F_CotacaoCompra", "--modal"}, -0.125 - kMargin, kClockWarning},
    {"ModelessIgnoresTheClock", kPurchasing, {"--export", "Ex_F_CotacaoCompra"},            1,               kQuotationList},
    {"MaterialsParameters",    kPurchasing, {"--export", "ex_F_Parametros_Materiais", "--modal"}, 0, "window \"Parâmetros do Módulo Suprimentos\""},
    {"StatusQuery",            kStatus, {"--export", "ex_consulta_ordem_compra_situacao", "--modal"}, 0, kStatusQuery},
    {"StatusQueryClockBeyond", kStatus, {"--export", "ex_consulta_ordem_compra_situacao", "--modal"}, -0.125 - kMargin, kClockWarning},
    {"StatusQueryModeless",    kStatus, {"--export", "ex_consulta_ordem_compra_situacao", "--language", "2"}, 1, kStatusQuery},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Runs, EndToEndTest, ::testing::ValuesIn(kRunCases),
                         [](const auto& info) { return std::string(info.param.name); });

// libQuintoral_3.so opens its own session from the parameter text, once; the window it shows
// stands for the order list.
struct DirectOrderCase {
    const char* name;
    bool modal;
    std::vector<std::string> options;
    // Compared as text with the DBSyncXE line; without --company the expected company is 1.
    std::string company;  // what DBSyncXE was given
};

void PrintTo(const DirectOrderCase& c, std::ostream* os) {
    *os << c.name;
}

using DirectOrdersEndToEndTest = HostRunTest<DirectOrderCase>;

// Differs from the run above in the second line: a DBSyncXE line naming the company stands where
// the language and session rows were reported.
TEST_P(DirectOrdersEndToEndTest, RunsTheHostProtocolWithAnOwnSession) {
    const DirectOrderCase& c = GetParam();
    std::string png = dir_.file("window.png");
    std::vector<std::string> args = {"run",          path_,      "--module",
                                     "Quintoral_3",  "--export", "Ex_F_OrdemCompraDireta",
                                     "--screenshot", png};
    args.insert(args.end(), c.options.begin(), c.options.end());
    if (c.modal)
        args.push_back("--modal");
    HostRun run = runHost(dir_, args);
    ASSERT_EQ(run.status, 0) << run.err;
    std::string window = std::string("Ex_F_OrdemCompraDireta") + (c.modal ? " modal" : " modeless");
    std::string screenshot = "window \"Compra Direta\" saved to " + png + "\n";
    std::string returned = "Ex_F_OrdemCompraDireta returned\n";
    EXPECT_EQ(run.out, "loaded " + std::string(ZV_QUINTORAL_3) + "\nDBSyncXE company " + c.company +
                           "\n" + window + "\n" +
                           (c.modal ? screenshot + returned : returned + screenshot) +
                           "LibExit Quintoral_3\n");
    EXPECT_GT(std::filesystem::file_size(png), 0u);
}

// clang-format off
const DirectOrderCase kDirectOrderCases[] = {
    {"Modal",              true,  {},                   "1"},
    {"Modeless",           false, {},                   "1"},
    {"CompanyTwo",         true,  {"--company", "2"},   "2"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Runs, DirectOrdersEndToEndTest, ::testing::ValuesIn(kDirectOrderCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    std::vector<std::string> options;
    std::string message;
    // While null, the test adds no password arguments at all.
    const char* password = nullptr;  // given as passwordOptions gives it
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTest, NamesWhatIsMissing) {
    support::TempDir dir;
    std::vector<std::string> args = {"run", support::freshDemoDatabase(dir)};
    args.insert(args.end(), GetParam().options.begin(), GetParam().options.end());
    if (GetParam().password) {
        // The returned list lives until the loop ends and is not used again, so its strings can be
        // moved into args.
        for (std::string& option : passwordOptions(dir, GetParam().password))
            args.push_back(std::move(option));
    }
    HostRun run = runHost(dir, args);
    // A refusal is an ordinary exit with status 1, so a crash or another status fails even if the
    // message was printed.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
}

// clang-format off
const RefusalCase kRefusalCases[] = {
    {"UnknownModule",    {"--module", "Quintoral_9", "--export", "Ex_F_CotacaoCompra"}, "unknown module Quintoral_9"},
    {"UnknownExport",    {"--module", "Quintoral_2", "--export", "Ex_F_Nada"},          "module Quintoral_2 has no window export Ex_F_Nada"},
    {"ModuleOfNoName",   {"--module", "Quintoral_1", "--export", "ex_consulta_ordem_compra_situacao"}, "unknown module Quintoral_1"},
    {"ClockOfAnOwnSession", {"--module", "Quintoral_3", "--export", "Ex_F_OrdemCompraDireta", "--clock-offset", "1"}, "--clock-offset moves the clock of the host's session, which Quintoral_3 does not use"},
    {"WrongPassword",    {"--module", "Quintoral_2", "--export", "Ex_F_CotacaoCompra", "--user", "ANA"}, "ORA-01017", "x"},
    {"UnknownCompany",   {"--module", "Quintoral_2", "--export", "Ex_F_CotacaoCompra", "--company", "9"}, "--company 9: no such company"},
    {"PictureNotWritten", {"--module", "Quintoral_2", "--export", "Ex_F_CotacaoCompra", "--screenshot", "/nonexistent/x.png"}, "cannot write the screenshot /nonexistent/x.png"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Refusals, RefusalTest, ::testing::ValuesIn(kRefusalCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs nm and keeps the third field of each line: 0000000000001139 T DBSync gives DBSync. The set
// drops duplicates and makes the order of nm's output irrelevant.
std::set<std::string> DynamicSymbols(const std::string& library) {
    std::unique_ptr<FILE, int (*)(FILE*)> nm(
        popen(("nm -D --defined-only " + library).c_str(), "r"), pclose);
    std::set<std::string> names;
    // An empty set matches none of the expected lists, so a failed popen shows up as a failed
    // test.
    if (!nm)
        return names;
    char line[512];
    while (fgets(line, sizeof line, nm.get())) {
        std::istringstream fields(line);
        std::string address, type, name;
        // Every line has three fields only because --defined-only leaves out undefined symbols,
        // which nm prints without an address.
        fields >> address >> type >> name;
        names.insert(name);
    }
    return names;
}

// Compares for equality, so a helper that becomes visible fails the test just as a lost export
// does.
TEST(ModuleSymbols, OnlyTheProtocolsExportsAreDynamic) {
    EXPECT_EQ(DynamicSymbols(ZV_QUINTORAL_2),
              (std::set<std::string>{"DBSync", "Ex_F_CotacaoCompra", "LibExit",
                                     "ex_F_Parametros_Materiais"}));
    EXPECT_EQ(
        DynamicSymbols(ZV_QUINTORAL_3),
        (std::set<std::string>{"DBSyncXE", "Ex_F_OrdemCompraDireta", "LibExit", "SetEmpresa"}));
    EXPECT_EQ(DynamicSymbols(ZV_QUINTORAL),
              (std::set<std::string>{"DBSync", "LibExit", "ex_consulta_ordem_compra_situacao"}));
}

}  // namespace
