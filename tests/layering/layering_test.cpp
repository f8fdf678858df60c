// The layers point one way: a folder may include only the libraries below it. Each library
// exposes its headers under its own include root ("framework/record_editor.h"), so the first
// part of an include names the library it reaches into, and the table below says which it may
// reach. "No business code includes a Qt header" is in the table too: only the toolkit, the
// report engine and the host draw with Qt.
//   framework/src/notify.cpp including "shell/zevra_query.h"     allowed (framework -> shell)
//   shell/src/zevra_query.cpp including "framework/notify.h"     refused (shell -> framework)
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Layer {
    const char* folder;   // under the source root
    const char* library;  // the first part of its headers' includes
    std::set<std::string> mayInclude;
    bool mayIncludeQt;
};

// clang-format off
const std::vector<Layer> kLayers = {
    // folder                 library        may include                                           Qt
    {"platform/rtl",          "rtl",         {},                                                   false},
    {"platform/db",           "db",          {"rtl"},                                              false},
    {"platform/data",         "data",        {"db", "rtl"},                                        false},
    {"platform/ui",           "ui",          {"data", "db", "rtl"},                                true},
    {"platform/lang",         "lang",        {"ui", "data", "rtl"},                                false},
    {"platform/report",       "report",      {"ui", "data", "db", "rtl"},                          true},
    {"platform/net",          "net",         {"rtl"},                                              false},
    {"services/soap",         "soap",        {"rtl"},                                              false},
    {"services/partners",     "partners",    {"soap", "rtl"},                                      false},
    // The shipper platform's catalogues: data, and the declaration of what embeds it.
    {"services/loads",        "loads",       {"soap"},                                             false},
    {"services/fiscal",       "fiscal",      {"soap"},                                             false},
    // PIX: the slip core (bankslips/core, library "slips") includes it; it includes no slip.
    {"bankslips/pix",         "pix",         {"net", "rtl"},                                       false},
    {"shell",                 "shell",       {"lang", "report", "ui", "data", "db", "rtl"},        false},
    {"framework",             "framework",   {"shell", "lang", "report", "ui", "data", "db", "rtl"}, false},
    // What the purchase-order windows of every module share, below each business folder.
    {"orders",                "orders",      {"framework", "shell", "lang", "report", "ui", "data", "db", "rtl"}, false},
    {"purchasing",            "purchasing",  {"orders", "framework", "net", "shell", "lang", "report", "ui", "data", "db", "rtl"}, false},
    // The parameter window builds its statements from the column manifest's generated header.
    {"materials",             "materials",   {"framework", "shell", "database", "lang", "report", "ui", "data", "db", "rtl"}, false},
    {"modules/quintoral_2",   "quintoral_2", {"purchasing", "materials", "orders", "framework", "net", "soap", "partners",
                                              "loads", "fiscal", "shell", "lang", "report", "ui", "data", "db", "rtl"}, false},
    // The direct order module's windows, a folder per window family.
    {"directorders",          "directorders", {"order_editor", "orders", "framework", "shell", "lang", "report", "ui", "data",
                                              "db", "rtl"},                                        false},
    // The direct order editor: the framework's bases and lookups and the shared order pieces.
    {"directorders/orders/editor", "order_editor", {"orders", "framework", "shell", "lang", "report", "ui", "data",
                                              "db", "rtl"},                                        false},
    {"modules/quintoral_3",   "quintoral_3", {"directorders", "order_editor", "orders", "framework", "shell", "lang", "report",
                                              "ui", "data", "db", "rtl"},                          false},
    // The status window: the framework's bases and lookups, nothing of purchasing.
    {"orderstatus",           "orderstatus", {"orders", "framework", "shell", "lang", "report", "ui", "data", "db",
                                              "rtl"},                                              false},
    {"modules/quintoral",     "quintoral",   {"orderstatus", "framework", "shell", "lang", "report", "ui", "data",
                                              "db", "rtl"},                                        false},
    {"database",              "database",    {"db", "rtl"},                                        false},
    // The bank-slip component: the core reaches a bank only through its registry, and PIX
    // through the charge routines.
    {"bankslips/core",        "slips",       {"pix", "report", "rtl"},                             false},
    {"bankslips/maps",        "slipmaps",    {},                                                   false},
    {"bankslips/banks",       "slipbanks",   {"slips", "rtl"},                                     false},
    // The printed forms fill themselves from a slip and register with the core's form registry.
    {"bankslips/layouts",     "sliplayouts", {"slips", "report", "rtl"},                           false},
    // The host draws its screenshots as the toolkit does (ui/window_picture.h, Qt only).
    {"host",                  "host",        {"database", "db", "rtl", "ui"},                      true},
};
// clang-format on

struct Include {
    std::string file;  // relative to the source root
    int line;
    std::string path;
};

std::vector<Include> IncludesUnder(const fs::path& root, const std::string& folder) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    std::vector<Include> includes;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
            continue;
        std::ifstream in(entry.path());
        std::string text;
        for (int line = 1; std::getline(in, text); ++line) {
            std::smatch match;
            if (std::regex_search(text, match, kInclude))
                includes.push_back({fs::relative(entry.path(), root).string(), line, match[1]});
        }
    }
    return includes;
}

// <QTimer>, <QtWidgets/QtWidgets>
bool IsQtHeader(const std::string& path) {
    const bool classHeader = path.size() > 1 && path[0] == 'Q' && path[1] >= 'A' && path[1] <= 'Z';
    return classHeader || path.starts_with("Qt");
}

// What an include breaks, or empty when it keeps to its layer.
std::string Violation(const Layer& layer, const std::set<std::string>& libraries,
                      const std::string& path) {
    if (path.find("../") != std::string::npos)
        return "reaches outside its folder by a relative path";
    if (IsQtHeader(path) && !layer.mayIncludeQt)
        return "includes a Qt header";
    const std::string first = path.substr(0, path.find('/'));
    if (path.find('/') == std::string::npos || !libraries.contains(first) || first == layer.library)
        return {};
    if (!layer.mayInclude.contains(first))
        return std::string("reaches into ") + first + ", which is not below " + layer.library;
    return {};
}

std::set<std::string> Libraries() {
    std::set<std::string> libraries;
    for (const Layer& layer : kLayers)
        libraries.insert(layer.library);
    return libraries;
}

TEST(Layering, EveryIncludeKeepsToTheAllowedDirection) {
    const fs::path root = ZV_SOURCE_DIR;
    const std::set<std::string> libraries = Libraries();
    int checked = 0;
    for (const Layer& layer : kLayers) {
        ASSERT_TRUE(fs::is_directory(root / layer.folder)) << layer.folder;
        for (const Include& include : IncludesUnder(root, layer.folder)) {
            ++checked;
            const std::string why = Violation(layer, libraries, include.path);
            EXPECT_TRUE(why.empty())
                << include.file << ":" << include.line << ": \"" << include.path << "\" " << why;
        }
    }
    EXPECT_GT(checked, 0);
}

struct ViolationCase {
    const char* name;
    const char* layer;
    const char* path;
    bool refused;
};

// clang-format off
const ViolationCase kCases[] = {
    {"DownwardsIsAllowed",            "framework",  "shell/zevra_query.h",        false},
    {"OwnLibraryIsAllowed",           "shell",      "shell/zevra_query.h",        false},
    {"UpwardsIsRefused",              "shell",      "framework/notify.h",         true},
    {"SidewaysBetweenBusinessFolders","purchasing", "materials/parametros.h",     true},
    {"HostTakesNoModuleCode",         "host",       "shell/module_settings.h",    true},
    {"ModulesDoNotReachEachOther",    "quintoral_3", "quintoral_2/module_shell.h", true},
    {"TheStatusWindowTakesNoPurchasing", "orderstatus", "purchasing/cotacao_compra.h", true},
    {"TheStatusWindowShowsTheSharedOrderPieces", "orderstatus", "orders/ocorrencias_divergencias.h", false},
    {"TheSharedOrderPiecesTakeNoModuleWindow", "orders", "orderstatus/consulta_ordem_compra_situacao.h", true},
    {"TheOrderEditorShowsTheSharedOrderPieces", "order_editor", "orders/ocorrencias_divergencias.h", false},
    {"TheStatusWindowTakesNoDirectOrderWindow", "orderstatus", "order_editor/ordem_compra_direta_detalhe.h", true},
    {"PurchasingTakesTheSharedOrders", "purchasing", "orders/documento_ordem_compra.h", false},
    {"TheSharedOrdersTakeNoPurchasing", "orders",   "purchasing/cotacao_compra.h", true},
    {"DirectOrdersTakeNoPurchasing",  "directorders", "purchasing/cotacao_compra.h", true},
    {"RelativePathIsRefused",         "framework",  "../shell/src/zevra_query.h", true},
    {"QtInBusinessCodeIsRefused",     "framework",  "QTimer",                     true},
    {"QtInTheToolkitIsAllowed",       "ui",         "QWidget",                    false},
    {"SystemHeadersAreAllowed",       "shell",      "string",                     false},
    {"PrivateHeadersAreAllowed",      "db",         "translate_internal.h",       false},
    {"SlipCoreNamesNoWindow",         "slips",      "framework/notify.h",         true},
    {"PixReachesNoBusinessFolder",    "pix",        "framework/notify.h",         true},
};
// clang-format on

class LayeringRule : public ::testing::TestWithParam<ViolationCase> {};

TEST_P(LayeringRule, JudgesTheInclude) {
    const ViolationCase& c = GetParam();
    const Layer* layer = nullptr;
    for (const Layer& candidate : kLayers) {
        if (candidate.library == std::string(c.layer))
            layer = &candidate;
    }
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(!Violation(*layer, Libraries(), c.path).empty(), c.refused);
}

INSTANTIATE_TEST_SUITE_P(Cases, LayeringRule, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
