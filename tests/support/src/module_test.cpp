/*
 * Gives each test its own demo database, a module context with its data module, and a logged-in
 * session attached to Database1. The constructor builds the context, SetUp connects, TearDown
 * frees the windows the test opened, and the destructor takes the context apart last. Exceptions
 * that reach the application and the SQL the session traces are collected in members for the test
 * to check.
 */
#include "support/module_test.h"

#include <stdlib.h>

#include <utility>

#include "database/database.h"
#include "framework/pesquisa_global.h"
#include "framework/pesquisa_global2.h"
#include "framework/pesquisa_global5.h"
#include "framework/pesquisa_global5_report.h"
#include "support/demo_database.h"
#include "ui/application.h"

namespace support {
namespace {

// The pointer is cleared before Free runs, so nothing reached from Free can find the dying window
// through it; a null pointer is skipped.
template <class T>
void FreeWindow(T*& window) {
    if (T* going = std::exchange(window, nullptr))
        going->Free();
}

}  // namespace

void ModuleTest::SetUpTestSuite() {
    database::registerRoutines();
    // The module's settings files (Quintoral_2.ini) are the build's throwaway ones, never the
    // user's.
    setenv("XDG_CONFIG_HOME", testConfigHome().c_str(), 1);
}

// path_ is made from dir_, so dir_ has to be declared before it in the class.
ModuleTest::ModuleTest() : path_(freshDemoDatabase(dir_)) {
    shell::SetModuleContext(&context_);
    dataModule_ = new shell::TDataModule_Library(nullptr, "Quintoral_2");
    context_.languages = &dataModule_->siLangDispatcher_Main;
}

ModuleTest::~ModuleTest() {
    // This points into the data module, so it is cleared before the module is freed.
    context_.languages = nullptr;
    dataModule_->Free();
    shell::SetModuleContext(nullptr);
}

void ModuleTest::SetUp() {
    // The handler captures this fixture, which is why TearDown removes it again.
    ui::Application().OnException = [this](ui::TObject*, const std::exception& e) {
        errors.push_back(e.what());
    };
    Connect("ANA", 1);
}

void ModuleTest::TearDown() {
    ui::Application().OnException = nullptr;
    FreeWindow(context_.F_PesquisaGlobal);
    FreeWindow(context_.F_PesquisaGlobal2);
    FreeWindow(context_.F_PesquisaGlobal5);
    FreeWindow(context_.F_PesquisaGlobal5Report);
    ui::Application().ProcessMessages();
}

void ModuleTest::Connect(const std::string& user, std::optional<double> company) {
    ConnectWithPassword(user, demoPassword(), company);
}

void ModuleTest::ConnectWithPassword(const std::string& user, const std::string& password,
                                     std::optional<double> company) {
    // Database1 may still be attached to the session that the next line replaces, so it is
    // detached first.
    Database1().Detach();
    session_ = db::Session::login(path_, user, password);
    session_->setRole(database::kUserRole, rolePassword());
    session_->addTraceObserver([this](const db::TraceEvent& e) { trace_.push_back(e.sql); });
    Database1().Attach(*session_);
    if (company)
        SetCompany(*company);
    // Drops what connecting itself traced, SetCompany included, so the trace starts with the
    // test's own statements.
    trace_.clear();
}

void ModuleTest::SetCompany(double company) {
    auto block = session_->prepare("BEGIN ZEVRA.PKG_ZEVRA.SET_EMPRESA(:empresa); END;");
    block->bind("EMPRESA", company);
    block->execute();
}

void ModuleTest::HostParameters(const std::string& user) {
    Database1().Params().SetText("SERVER NAME=" + path_ + "\nUSER NAME=" + user +
                                 "\nPASSWORD=" + demoPassword() + "\nDEFAULT COMPANY=1\n");
}

void ModuleTest::SetLanguage(int language) {
    Dispatcher().SetActiveLanguage(language);
}

std::vector<std::string> ModuleTest::TakeTrace() {
    return std::exchange(trace_, {});
}

}  // namespace support
