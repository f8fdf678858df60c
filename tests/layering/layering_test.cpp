// The layers point one way: a folder may include only the libraries below it. Each library
// exposes its headers under its folder's path ("framework/record_editor.h",
// "bankslips/core/titulo.h", "services/soap/catalogue.h"), the platform's stand-ins under their
// own names ("rtl/strings.h" of platform/rtl); the longest root wins, so a library inside a
// family's folder keeps its own ("directorders/orders/editor/…"), and the table below says which
// it may reach. "No business code includes a Qt header" is in the table too: only the toolkit,
// the report engine and the host draw with Qt. The tests and the benchmarks keep to the same
// table: a test folder may include what the folder it mirrors may, that folder itself and the
// test support, so the tests of one family reach no other family's code; every library has the
// test folder of its own path.
//   framework/src/notifications/notify.cpp including "shell/zevra_query.h"   allowed
//   shell/src/zevra_query.cpp including "framework/notify.h"                 refused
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

// A library's row: its folder, the roots it may include, whether it may draw with Qt.
struct Row {
    const char* folder;  // under the source root
    std::set<std::string> mayInclude;
    bool mayIncludeQt;
};

// The root of a library's includes: its folder's path, but for the platform's.
std::string RootOf(const std::string& folder) {
    const std::string platform = "platform/";
    return folder.starts_with(platform) ? folder.substr(platform.size()) : folder;
}

struct Layer {
    std::string folder;
    std::string library;  // the root of its headers' includes
    std::set<std::string> mayInclude;
    bool mayIncludeQt;
};

// clang-format off
const std::vector<Row> kRows = {
    // folder                  may include                                                       Qt
    {"platform/rtl",           {},                                                               false},
    {"platform/db",            {"rtl"},                                                          false},
    {"platform/data",          {"db", "rtl"},                                                    false},
    {"platform/ui",            {"data", "db", "rtl"},                                            true},
    {"platform/lang",          {"ui", "data", "rtl"},                                            false},
    {"platform/report",        {"ui", "data", "db", "rtl"},                                      true},
    {"platform/net",           {"rtl"},                                                          false},
    {"services/soap",          {"rtl"},                                                          false},
    {"services/partners",      {"services/soap", "rtl"},                                         false},
    // The shipper platform's catalogues: data, and the declaration of what embeds it.
    {"services/loads",         {"services/soap"},                                                false},
    {"services/fiscal",        {"services/soap"},                                                false},
    // PIX: the slip core includes it; it includes no slip.
    {"bankslips/pix",          {"net", "rtl"},                                                   false},
    {"shell",                  {"lang", "report", "ui", "data", "db", "rtl"},                    false},
    {"framework",              {"shell", "lang", "report", "ui", "data", "db", "rtl"},           false},
    // What the purchase-order windows of every module share, below each business folder.
    {"orders",                 {"framework", "shell", "lang", "report", "ui", "data", "db", "rtl"}, false},
    // Purchasing's window families: the quotation reaches the requests, the credits and the
    // payment terms; those reach only common. The folder itself holds no code: its row refuses
    // an include left at the old root.
    {"purchasing",             {},                                                               false},
    {"purchasing/common",      {"framework", "shell", "lang", "report", "ui", "data", "db", "rtl"}, false},
    // The request list, the payment terms, the credit detail's payments, the quotation list and
    // the quotation editor's participants build their statements from their tables' column
    // manifests (database).
    {"purchasing/requests",    {"purchasing/common", "framework", "shell", "database", "lang", "report", "ui",
                                "data", "db", "rtl"},                                            false},
    {"purchasing/credits",     {"purchasing/common", "framework", "shell", "database", "lang", "report", "ui",
                                "data", "db", "rtl"},                                            false},
    {"purchasing/payment_terms", {"purchasing/common", "framework", "shell", "database", "lang", "report", "ui",
                                "data", "db", "rtl"},                                            false},
    {"purchasing/quotation",   {"purchasing/requests", "purchasing/credits", "purchasing/payment_terms",
                                "purchasing/common", "orders", "framework", "net", "shell", "database", "lang",
                                "report", "ui", "data", "db", "rtl"},                            false},
    // The quotation editor and its closing windows, above the quotation's windows that it opens;
    // the list and the supplier picker know it only through the views it implements.
    {"purchasing/quotation/editor", {"purchasing/quotation", "purchasing/requests", "purchasing/credits",
                                "purchasing/payment_terms", "purchasing/common", "orders", "framework", "net",
                                "shell", "database", "lang", "report", "ui", "data", "db", "rtl"}, false},
    // The parameter window builds its statements from the column manifest's generated header.
    {"materials",              {"framework", "shell", "database", "lang", "report", "ui", "data", "db", "rtl"},
                                                                                                 false},
    {"modules/quintoral_2",    {"purchasing/quotation/editor", "purchasing/quotation", "materials", "orders",
                                "framework", "net", "services/soap", "services/partners", "services/loads",
                                "services/fiscal", "shell", "lang", "report", "ui", "data", "db", "rtl"}, false},
    // The direct orders' window families: the list opens the order editor and the sending
    // window, which know it only through what it hands them; all share common.
    {"directorders/common",    {"shell", "lang", "report", "ui", "data", "db", "rtl"},           false},
    {"directorders/sending",   {"directorders/common", "orders", "framework", "shell", "lang", "report", "ui",
                                "data", "db", "rtl"},                                            false},
    // The direct order editor: the framework's bases and lookups and the shared order pieces.
    {"directorders/orders/editor", {"directorders/common", "orders", "framework", "shell", "lang", "report",
                                "ui", "data", "db", "rtl"},                                      false},
    {"directorders/orders",    {"directorders/orders/editor", "directorders/sending", "directorders/common",
                                "orders", "framework", "shell", "lang", "report", "ui", "data", "db", "rtl"},
                                                                                                 false},
    {"modules/quintoral_3",    {"directorders/orders", "framework", "shell", "lang", "report", "ui", "data", "db",
                                "rtl"},                                                          false},
    // The status window: the framework's bases and lookups, nothing of purchasing.
    {"orderstatus",            {"orders", "framework", "shell", "lang", "report", "ui", "data", "db", "rtl"},
                                                                                                 false},
    {"modules/quintoral",      {"orderstatus", "framework", "shell", "lang", "report", "ui", "data", "db", "rtl"},
                                                                                                 false},
    {"database",               {"db", "rtl"},                                                    false},
    // The bank-slip component: the core reaches a bank only through its registry, and PIX
    // through the charge routines.
    {"bankslips/core",         {"bankslips/pix", "report", "rtl"},                               false},
    {"bankslips/maps",         {},                                                               false},
    {"bankslips/banks",        {"bankslips/core", "rtl"},                                        false},
    // The printed forms fill themselves from a slip and register with the core's form registry.
    {"bankslips/layouts",      {"bankslips/core", "report", "rtl"},                              false},
    // The host draws its screenshots as the toolkit does (ui/window_picture.h, Qt only).
    {"host",                   {"database", "db", "rtl", "ui"},                                  true},
};

// A folder of tests or benchmarks, and the product libraries it mirrors: it may include them,
// what they may, and the test support.
struct Mirror {
    const char* folder;
    std::vector<const char*> mirrors;
};

const std::vector<Mirror> kMirrors = {
    // folder                             mirrors
    {"tests/platform/rtl",                {"rtl"}},
    {"tests/platform/db",                 {"db"}},
    {"tests/platform/data",               {"data"}},
    {"tests/platform/ui",                 {"ui"}},
    {"tests/platform/lang",               {"lang"}},
    {"tests/platform/report",             {"report"}},
    {"tests/platform/net",                {"net"}},
    // What the services' tests share: the test catalogues' reader, the canonical XML.
    {"tests/services",                    {"services/soap"}},
    {"tests/services/soap",               {"services/soap"}},
    {"tests/services/partners",           {"services/partners"}},
    {"tests/services/shipper",            {"services/loads", "services/fiscal"}},
    {"tests/database",                    {"database"}},
    // The buyers' faults on the demo: a program killed mid-save, the server restarted.
    {"tests/buyer_faults",                {"database"}},
    {"tests/host",                        {"host"}},
    {"tests/shell",                       {"shell"}},
    {"tests/framework",                   {"framework"}},
    {"tests/materials",                   {"materials"}},
    // What several purchasing families' tests use: a web server, modal steps, PDF texts.
    {"tests/purchasing/support",          {"purchasing/common"}},
    {"tests/purchasing/common",           {"purchasing/common"}},
    {"tests/purchasing/requests",         {"purchasing/requests"}},
    {"tests/purchasing/credits",          {"purchasing/credits"}},
    {"tests/purchasing/payment_terms",    {"purchasing/payment_terms"}},
    // The list's and the pickers' tests open them from the editor, as the buyer does.
    {"tests/purchasing/quotation",        {"purchasing/quotation", "purchasing/quotation/editor"}},
    {"tests/purchasing/quotation/editor", {"purchasing/quotation/editor"}},
    // What several of the slips' tests share: files, amounts, slips, barcodes and PDFs read back.
    {"tests/bankslips",                   {"bankslips/core"}},
    {"tests/bankslips/core",              {"bankslips/core"}},
    {"tests/bankslips/banks",             {"bankslips/banks"}},
    {"tests/bankslips/maps",              {"bankslips/maps"}},
    {"tests/bankslips/layouts",           {"bankslips/layouts"}},
    {"tests/bankslips/pix",               {"bankslips/pix"}},
    {"tests/modules/quintoral_2",         {"modules/quintoral_2"}},
    {"tests/modules/quintoral_3",         {"modules/quintoral_3"}},
    {"tests/orderstatus",                 {"orderstatus"}},
    {"tests/orders",                      {"orders"}},
    {"tests/modules/quintoral",           {"modules/quintoral"}},
    // The direct orders' windows are tried inside their module (its fixture here).
    {"tests/directorders",                {"modules/quintoral_3"}},
    {"tests/directorders/common",         {"directorders/common"}},
    {"tests/directorders/orders",         {"directorders/orders", "modules/quintoral_3"}},
    {"tests/directorders/orders/editor",  {"directorders/orders/editor", "modules/quintoral_3"}},
    {"tests/directorders/sending",        {"directorders/sending", "modules/quintoral_3"}},
    {"tests/gallery",                     {}},
    // Every family's drawer, through the list of drawers the build writes.
    {"tests/statements",                  {}},
    {"tests/layering",                    {}},
    // The benchmarks measure the layers against raw SQLite and Qt, and the modules' windows.
    {"bench",                             {"modules/quintoral_2", "modules/quintoral_3", "modules/quintoral", "host",
                                           "bankslips/core", "bankslips/layouts"}},
};

// The libraries whose tests are not in the folder of their own path: the shipper platform's two
// catalogue libraries are one platform, tried together.
const std::map<std::string, std::string> kTestedTogether = {
    {"services/loads",  "tests/services/shipper"},
    {"services/fiscal", "tests/services/shipper"},
};
// clang-format on

std::vector<Layer> ProductLayers() {
    std::vector<Layer> layers;
    for (const Row& row : kRows)
        layers.push_back({row.folder, RootOf(row.folder), row.mayInclude, row.mayIncludeQt});
    return layers;
}

Layer LayerOf(const std::string& library) {
    for (const Layer& layer : ProductLayers()) {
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
    std::vector<Layer> layers = ProductLayers();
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

// A folder's sources, leaving out the folders below it that are layers of their own
// (purchasing/requests inside purchasing).
std::vector<fs::path> SourcesUnder(const fs::path& root, const std::string& folder,
                                   const std::vector<Layer>& layers) {
    std::set<fs::path> others;
    for (const Layer& layer : layers) {
        if (layer.folder != folder)
            others.insert(root / layer.folder);
    }
    std::vector<fs::path> sources;
    for (auto entry = fs::recursive_directory_iterator(root / folder);
         entry != fs::recursive_directory_iterator(); ++entry) {
        if (entry->is_directory() && others.contains(entry->path())) {
            entry.disable_recursion_pending();
            continue;
        }
        const std::string extension = entry->path().extension().string();
        if (entry->is_regular_file() && (extension == ".h" || extension == ".cpp"))
            sources.push_back(entry->path());
    }
    return sources;
}

std::vector<Include> IncludesUnder(const fs::path& root, const std::string& folder,
                                   const std::vector<Layer>& layers) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    std::vector<Include> includes;
    for (const fs::path& source : SourcesUnder(root, folder, layers)) {
        std::ifstream in(source);
        std::string text;
        for (int line = 1; std::getline(in, text); ++line) {
            std::smatch match;
            if (std::regex_search(text, match, kInclude))
                includes.push_back({fs::relative(source, root).string(), line, match[1]});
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

// Every library with code of its own has the test folder of its own path, which mirrors it and
// holds tests: a library without one escapes both its tests and the check of their includes.
TEST(Layering, EveryLibraryHasTheTestFolderOfItsPath) {
    const fs::path root = ZV_SOURCE_DIR;
    const std::vector<Layer> layers = AllLayers();
    for (const Layer& library : ProductLayers()) {
        if (SourcesUnder(root, library.folder, layers).empty())
            continue;
        const auto together = kTestedTogether.find(library.folder);
        const std::string tests =
            together != kTestedTogether.end() ? together->second : "tests/" + library.folder;
        const auto mirror = std::find_if(kMirrors.begin(), kMirrors.end(), [&](const Mirror& m) {
            return m.folder == tests;
        });
        EXPECT_TRUE(mirror != kMirrors.end() &&
                    std::any_of(mirror->mirrors.begin(), mirror->mirrors.end(),
                                [&](const char* mirrored) { return mirrored == library.library; }))
            << library.folder << ": no row of " << tests << " mirrors it";
        EXPECT_TRUE(fs::is_directory(root / tests) && !SourcesUnder(root, tests, layers).empty())
            << library.folder << ": " << tests << " holds no tests";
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
    {"ModulesDoNotReachEachOther",    "modules/quintoral_3", "modules/quintoral_2/module_shell.h", true},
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
    {"SlipCoreNamesNoWindow",         "bankslips/core", "framework/notify.h",         true},
    {"PixReachesNoBusinessFolder",    "bankslips/pix", "framework/notify.h",          true},
    {"AFormReachesTheSlipCoreByItsPath", "bankslips/layouts", "bankslips/core/titulo.h", false},
    {"TheSlipCoreKnowsNoForm",        "bankslips/core", "bankslips/layouts/boleto.h", true},
    {"TheModuleReachesTheServicesByTheirPath", "modules/quintoral_2", "services/soap/catalogue.h", false},
    {"ADirectOrderFamilyByItsRoot",   "directorders/orders", "directorders/common/ordens_marcadas.h", false},
    {"TheSendingWindowKnowsNoList",   "directorders/sending", "directorders/orders/ordem_compra_direta.h", true},
    {"TheModuleReachesTheList",       "modules/quintoral_3", "directorders/orders/ordem_compra_direta.h", false},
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
