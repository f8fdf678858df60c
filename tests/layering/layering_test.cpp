// The layers point one way: a folder may include only the libraries below it. Each library
// exposes its headers under its own include root ("framework/record_editor.h"), so the first
// part of an include names the library it reaches into (the first two for a window family of a
// business folder: "purchasing/requests/solicitacao_compra_lista.h"; the longest root wins, so a
// library inside a family's folder keeps its own: "directorders/orders/editor/…"), and the table
// below says which it may reach. "No business code includes a Qt header" is in the table too: only
// the toolkit, the report engine and the host draw with Qt. The tests and the benchmarks keep to
// the same table: a test folder may include what the folder it mirrors may, that folder itself
// and the test support, so the tests of one family reach no other family's code.
//   framework/src/notify.cpp including "shell/zevra_query.h"     allowed (framework -> shell)
//   shell/src/zevra_query.cpp including "framework/notify.h"     refused (shell -> framework)
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Layer {
    const char* folder;   // under the source root
    const char* library;  // the root of its headers' includes (a family's: the first two parts)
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
    // Purchasing's window families: the quotation reaches the requests, the credits and the
    // payment terms; those reach only common. The folder itself holds no code: its row refuses
    // an include left at the old root.
    {"purchasing",            "purchasing",  {},                                                   false},
    {"purchasing/common",     "purchasing/common", {"framework", "shell", "lang", "report", "ui", "data", "db", "rtl"},
                                                                                                   false},
    // The request list, the payment terms, the credit detail's payments, the quotation list and
    // the quotation editor's participants build their statements from their tables' column
    // manifests (database).
    {"purchasing/requests",   "purchasing/requests", {"purchasing/common", "framework", "shell", "database", "lang",
                                              "report", "ui", "data", "db", "rtl"},                false},
    {"purchasing/credits",    "purchasing/credits", {"purchasing/common", "framework", "shell", "database", "lang",
                                              "report", "ui", "data", "db", "rtl"},                false},
    {"purchasing/payment_terms", "purchasing/payment_terms", {"purchasing/common", "framework", "shell", "database",
                                              "lang", "report", "ui", "data", "db", "rtl"},        false},
    {"purchasing/quotation",  "purchasing/quotation", {"purchasing/requests", "purchasing/credits",
                                              "purchasing/payment_terms", "purchasing/common", "orders", "framework",
                                              "net", "shell", "database", "lang", "report", "ui", "data", "db", "rtl"},
                                                                                                   false},
    // The quotation editor and its closing windows, above the quotation's windows that it opens;
    // the list and the supplier picker know it only through the views it implements.
    {"purchasing/quotation/editor", "purchasing/quotation/editor", {"purchasing/quotation", "purchasing/requests",
                                              "purchasing/credits", "purchasing/payment_terms", "purchasing/common",
                                              "orders", "framework", "net", "shell", "database", "lang", "report",
                                              "ui", "data", "db", "rtl"},                          false},
    // The parameter window builds its statements from the column manifest's generated header.
    {"materials",             "materials",   {"framework", "shell", "database", "lang", "report", "ui", "data", "db", "rtl"}, false},
    {"modules/quintoral_2",   "quintoral_2", {"purchasing/quotation/editor", "purchasing/quotation", "materials", "orders", "framework", "net", "soap",
                                              "partners", "loads", "fiscal", "shell", "lang", "report", "ui", "data", "db",
                                              "rtl"},                                              false},
    // The direct orders' window families: the list opens the order editor and the sending
    // window, which know it only through what it hands them; all share common.
    {"directorders/common",   "directorders/common", {"shell", "lang", "report", "ui", "data", "db", "rtl"}, false},
    {"directorders/sending",  "directorders/sending", {"directorders/common", "orders", "framework", "shell", "lang",
                                              "report", "ui", "data", "db", "rtl"},                false},
    // The direct order editor: the framework's bases and lookups and the shared order pieces.
    {"directorders/orders/editor", "directorders/orders/editor", {"directorders/common", "orders", "framework",
                                              "shell", "lang", "report", "ui", "data", "db", "rtl"}, false},
    {"directorders/orders",   "directorders/orders", {"directorders/orders/editor", "directorders/sending",
                                              "directorders/common", "orders", "framework", "shell", "lang",
                                              "report", "ui", "data", "db", "rtl"},                false},
    {"modules/quintoral_3",   "quintoral_3", {"directorders/orders", "framework", "shell", "lang", "report", "ui",
                                              "data", "db", "rtl"},                                false},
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

// A folder of tests or benchmarks, and the product libraries it mirrors: it may include them,
// what they may, and the test support.
struct Mirror {
    const char* folder;
    std::vector<const char*> mirrors;
};

const std::vector<Mirror> kMirrors = {
    // folder                           mirrors
    {"tests/platform/rtl",              {"rtl"}},
    {"tests/platform/db",               {"db"}},
    {"tests/platform/data",             {"data"}},
    {"tests/platform/ui",               {"ui"}},
    {"tests/platform/lang",             {"lang"}},
    {"tests/platform/report",           {"report"}},
    {"tests/services",                  {"soap", "partners", "loads", "fiscal"}},
    {"tests/database",                  {"database"}},
    {"tests/host",                      {"host"}},
    {"tests/shell",                     {"shell"}},
    {"tests/framework",                 {"framework"}},
    {"tests/materials",                 {"materials"}},
    // What several purchasing families' tests use: a web server, modal steps, PDF texts.
    {"tests/purchasing/support",        {"purchasing/common"}},
    {"tests/purchasing/requests",       {"purchasing/requests"}},
    {"tests/purchasing/credits",        {"purchasing/credits"}},
    {"tests/purchasing/payment_terms",  {"purchasing/payment_terms"}},
    // The list's and the pickers' tests open them from the editor, as the buyer does.
    {"tests/purchasing/quotation",      {"purchasing/quotation", "purchasing/quotation/editor"}},
    {"tests/purchasing/quotation/editor", {"purchasing/quotation/editor"}},
    {"tests/bankslips",                 {"slips", "slipbanks", "slipmaps", "sliplayouts"}},
    {"tests/bankslips/pix",             {"pix"}},
    {"tests/modules/quintoral_2",       {"quintoral_2"}},
    {"tests/modules/quintoral_3",       {"quintoral_3"}},
    {"tests/orderstatus",               {"orderstatus"}},
    {"tests/orders",                    {"orders"}},
    {"tests/modules/quintoral",         {"quintoral"}},
    // The direct orders' windows are tried inside their module.
    {"tests/directorders",              {"directorders/orders", "directorders/sending", "quintoral_3"}},
    {"tests/gallery",                   {}},
    // Every family's drawer, through the list of drawers the build writes.
    {"tests/statements",                {}},
    {"tests/layering",                  {}},
    // The benchmarks measure the layers against raw SQLite and Qt, and the modules' windows.
    {"bench",                           {"quintoral_2", "quintoral_3", "quintoral", "host", "slips",
                                         "sliplayouts"}},
};
// clang-format on

const Layer& LayerOf(const std::string& library) {
    for (const Layer& layer : kLayers) {
        if (layer.library == library)
            return layer;
    }
    throw std::invalid_argument("no layer " + library);
}

// What a library may include, and what those may, all the way down.
void AddReachable(const std::string& library, std::set<std::string>& reachable) {
    if (!reachable.insert(library).second)
        return;
    for (const std::string& below : LayerOf(library).mayInclude)
        AddReachable(below, reachable);
}

// A mirror as a layer of its own: no headers of its own to include, Qt allowed (tests drive
// widgets), the mirrored libraries with everything below them, the test support and the
// schema (tests make their own database files).
Layer MirrorLayer(const Mirror& mirror) {
    Layer layer{mirror.folder, mirror.folder, {"support"}, true};
    for (const char* library : mirror.mirrors)
        AddReachable(library, layer.mayInclude);
    AddReachable("database", layer.mayInclude);
    return layer;
}

// The product's layers, the test support, and the tests' and benchmarks' mirrors.
std::vector<Layer> AllLayers() {
    std::vector<Layer> layers = kLayers;
    layers.push_back(
        {"tests/support",
         "support",
         {"framework", "shell", "database", "lang", "report", "ui", "data", "db", "rtl"},
         true});
    for (const Mirror& mirror : kMirrors)
        layers.push_back(MirrorLayer(mirror));
    return layers;
}

struct Include {
    std::string file;  // relative to the source root
    int line;
    std::string path;
};

// The includes of a folder's sources, leaving out the folders below it that are layers of
// their own (purchasing/requests inside purchasing).
std::vector<Include> IncludesUnder(const fs::path& root, const std::string& folder,
                                   const std::vector<Layer>& layers) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    std::set<fs::path> others;
    for (const Layer& layer : layers) {
        if (layer.folder != folder)
            others.insert(root / layer.folder);
    }
    std::vector<Include> includes;
    for (auto entry = fs::recursive_directory_iterator(root / folder);
         entry != fs::recursive_directory_iterator(); ++entry) {
        if (entry->is_directory() && others.contains(entry->path())) {
            entry.disable_recursion_pending();
            continue;
        }
        const std::string extension = entry->path().extension().string();
        if (!entry->is_regular_file() || (extension != ".h" && extension != ".cpp"))
            continue;
        std::ifstream in(entry->path());
        std::string text;
        for (int line = 1; std::getline(in, text); ++line) {
            std::smatch match;
            if (std::regex_search(text, match, kInclude))
                includes.push_back({fs::relative(entry->path(), root).string(), line, match[1]});
        }
    }
    return includes;
}

// <QTimer>, <QtWidgets/QtWidgets>
bool IsQtHeader(const std::string& path) {
    const bool classHeader = path.size() > 1 && path[0] == 'Q' && path[1] >= 'A' && path[1] <= 'Z';
    return classHeader || path.starts_with("Qt");
}

// The library an include reaches into: the longest library name its path starts with, as a
// folder; empty for none (a system header, a private one).
std::string LibraryOf(const std::set<std::string>& libraries, const std::string& path) {
    std::string found;
    for (const std::string& library : libraries) {
        if (path.starts_with(library + "/") && library.size() > found.size())
            found = library;
    }
    return found;
}

// What an include breaks, or empty when it keeps to its layer.
std::string Violation(const Layer& layer, const std::set<std::string>& libraries,
                      const std::string& path) {
    if (path.find("../") != std::string::npos)
        return "reaches outside its folder by a relative path";
    if (IsQtHeader(path) && !layer.mayIncludeQt)
        return "includes a Qt header";
    const std::string library = LibraryOf(libraries, path);
    if (library.empty() || library == layer.library)
        return {};
    if (!layer.mayInclude.contains(library))
        return "reaches into " + library + ", which is not below " + layer.library;
    return {};
}

std::set<std::string> Libraries() {
    std::set<std::string> libraries;
    for (const Layer& layer : AllLayers())
        libraries.insert(layer.library);
    return libraries;
}

TEST(Layering, EveryIncludeKeepsToTheAllowedDirection) {
    const fs::path root = ZV_SOURCE_DIR;
    const std::vector<Layer> layers = AllLayers();
    const std::set<std::string> libraries = Libraries();
    int checked = 0;
    for (const Layer& layer : layers) {
        ASSERT_TRUE(fs::is_directory(root / layer.folder)) << layer.folder;
        for (const Include& include : IncludesUnder(root, layer.folder, layers)) {
            ++checked;
            const std::string why = Violation(layer, libraries, include.path);
            EXPECT_TRUE(why.empty())
                << include.file << ":" << include.line << ": \"" << include.path << "\" " << why;
        }
    }
    EXPECT_GT(checked, 0);
}

// A new folder of tests or benchmarks gets a row of its own: one no row covers would escape
// the check above.
TEST(Layering, EveryTestFolderHasARow) {
    const fs::path root = ZV_SOURCE_DIR;
    std::vector<fs::path> covered;
    for (const Layer& layer : AllLayers())
        covered.push_back(root / layer.folder);
    for (const char* top : {"tests", "bench"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
                continue;
            const bool inARow =
                std::any_of(covered.begin(), covered.end(), [&](const fs::path& folder) {
                    const fs::path relative = entry.path().lexically_relative(folder);
                    return !relative.empty() && *relative.begin() != "..";
                });
            EXPECT_TRUE(inARow) << fs::relative(entry.path(), root).string() << " is in no row";
        }
    }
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
    {"SidewaysBetweenBusinessFolders","purchasing/requests", "materials/parametros.h",     true},
    {"HostTakesNoModuleCode",         "host",       "shell/module_settings.h",    true},
    {"ModulesDoNotReachEachOther",    "quintoral_3", "quintoral_2/module_shell.h", true},
    {"TheStatusWindowTakesNoPurchasing", "orderstatus", "purchasing/quotation/cotacao_compra.h", true},
    {"TheStatusWindowShowsTheSharedOrderPieces", "orderstatus", "orders/ocorrencias_divergencias.h", false},
    {"TheSharedOrderPiecesTakeNoModuleWindow", "orders", "orderstatus/consulta_ordem_compra_situacao.h", true},
    {"TheOrderEditorShowsTheSharedOrderPieces", "directorders/orders/editor",
                                      "orders/ocorrencias_divergencias.h", false},
    {"TheStatusWindowTakesNoDirectOrderWindow", "orderstatus",
                                      "directorders/orders/editor/ordem_compra_direta_detalhe.h", true},
    {"PurchasingTakesTheSharedOrders", "purchasing/quotation", "orders/documento_ordem_compra.h", false},
    {"TheSharedOrdersTakeNoPurchasing", "orders",   "purchasing/quotation/cotacao_compra.h", true},
    {"DirectOrdersTakeNoPurchasing",  "directorders/orders", "purchasing/quotation/cotacao_compra.h", true},
    {"TheOldPurchasingRootIsRefused", "purchasing/quotation", "purchasing/cotacao_compra.h", true},
    {"RelativePathIsRefused",         "framework",  "../shell/src/zevra_query.h", true},
    {"QtInBusinessCodeIsRefused",     "framework",  "QTimer",                     true},
    {"QtInTheToolkitIsAllowed",       "ui",         "QWidget",                    false},
    {"SystemHeadersAreAllowed",       "shell",      "string",                     false},
    {"PrivateHeadersAreAllowed",      "db",         "translate_internal.h",       false},
    {"SlipCoreNamesNoWindow",         "slips",      "framework/notify.h",         true},
    {"PixReachesNoBusinessFolder",    "pix",        "framework/notify.h",         true},
    {"ADirectOrderFamilyByItsRoot",   "directorders/orders", "directorders/common/ordens_marcadas.h", false},
    {"TheSendingWindowKnowsNoList",   "directorders/sending", "directorders/orders/ordem_compra_direta.h", true},
    {"TheModuleReachesTheList",       "quintoral_3", "directorders/orders/ordem_compra_direta.h", false},
    {"TheListOpensTheEditor",         "directorders/orders",
                                      "directorders/orders/editor/ordem_compra_direta_detalhe.h", false},
    {"TheEditorKnowsNoList",          "directorders/orders/editor", "directorders/orders/ordem_compra_direta.h", true},
    {"AFamilyByItsTwoPartRoot",       "purchasing/quotation", "purchasing/requests/solicitacao_compra_lista.h", false},
    {"TheQuotationReachesTheCredits", "purchasing/quotation", "purchasing/credits/grade_credito.h", false},
    {"TheQuotationKnowsNoEditor",     "purchasing/quotation", "purchasing/quotation/editor/cotacao_compra_detalhe.h",
                                                                                                   true},
    {"TheEditorOpensTheQuotationsWindows", "purchasing/quotation/editor",
                                      "purchasing/quotation/cotacao_compra_detalhe_vencedores.h", false},
    {"TheRequestsKnowNoQuotation",    "purchasing/requests", "purchasing/quotation/cotacao_compra.h", true},
    {"TheCreditsKnowNoRequests",      "purchasing/credits", "purchasing/requests/solicitacao_compra_lista.h", true},
    {"CommonKnowsNoFamily",           "purchasing/common", "purchasing/payment_terms/condicao_pagamento_compra.h", true},
    {"AFamilysTestsReachNoOtherFamily", "tests/purchasing/requests", "purchasing/quotation/cotacao_compra.h", true},
    {"AFamilysTestsReachTheirFamily", "tests/purchasing/requests", "purchasing/requests/solicitacao_compra_lista.h",
                                                                                                   false},
    {"TestsReachTheSupport",          "tests/framework", "support/module_test.h",  false},
    {"TestsMayDriveQt",               "tests/platform/ui", "QWidget",              false},
    {"ProductCodeReachesNoTest",      "framework",  "support/module_test.h",      true},
};
// clang-format on

class LayeringRule : public ::testing::TestWithParam<ViolationCase> {};

TEST_P(LayeringRule, JudgesTheInclude) {
    const ViolationCase& c = GetParam();
    const Layer* layer = nullptr;
    const std::vector<Layer> layers = AllLayers();
    for (const Layer& candidate : layers) {
        if (candidate.library == std::string(c.layer))
            layer = &candidate;
    }
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(!Violation(*layer, Libraries(), c.path).empty(), c.refused);
}

INSTANTIATE_TEST_SUITE_P(Cases, LayeringRule, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
