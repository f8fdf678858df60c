/*
 * Builds and takes down the surroundings of a direct-order test. SetUp makes the database, then
 * the module context and Global_Library, and connects last, because Connect and the reading
 * methods reach the session through that library's DBXConnection. Statements sent on it gather in
 * trace_ until TakeTrace empties it, while AsOwner opens a session of its own and leaves no trace
 * there.
 */
#include "direct_orders_test.h"

#include <stdlib.h>

#include <utility>

#include "database/database.h"
#include "modules/quintoral_3/module_shell.h"
#include "shell/module_shell.h"
#include "support/demo_database.h"
#include "ui/application.h"

namespace directorders_test {

void DirectOrdersTest::SetUpTestSuite() {
    database::registerRoutines();
    // The module's settings file (Quintoral_3.ini, the role's password) is the build's.
    setenv("XDG_CONFIG_HOME", support::testConfigHome().c_str(), 1);
}

void DirectOrdersTest::SetUp() {
    path_ = support::freshDemoDatabase(dir_);
    shell::SetModuleContext(&quintoral_3::Context());
    quintoral_3::Global_Library = new shell::TGlobal_Library(&ui::Application());
    ui::Application().OnException = [this](ui::TObject*, const std::exception& e) {
        errors.push_back(e.what());
    };
    Connect("ANA", 1);
}

void DirectOrdersTest::TearDown() {
    // The handler captures this fixture, so it goes before the pending messages run below.
    ui::Application().OnException = nullptr;
    shell::FreeModuleObject(quintoral_3::Global_Library);
    shell::SetModuleContext(nullptr);
    ui::Application().ProcessMessages();
}

void DirectOrdersTest::Connect(const std::string& user, int company) {
    quintoral_3::DBSyncXE("SERVER NAME=" + path_ + "\nUSER NAME=" + user +
                          "\nPASSWORD=" + support::demoPassword() +
                          "\nDEFAULT COMPANY=" + std::to_string(company) + "\n");
    DBXConnection().Session().addTraceObserver(
        [this](const db::TraceEvent& e) { trace_.push_back(e.sql); });
    // A test may connect again as another user; its trace then starts empty.
    trace_.clear();
}

data::TDatabase& DirectOrdersTest::DBXConnection() {
    return quintoral_3::Global_Library->DBXConnection;
}

db::Value DirectOrdersTest::Ask(const std::string& sql, const std::vector<db::Value>& binds) {
    return DBXConnection().Session().queryValue(sql, binds);
}

std::string DirectOrdersTest::ClausulaIn(int chave) {
    const db::Value valores = Ask(
        "SELECT LISTAGG(NUMERO, ',') WITHIN GROUP (ORDER BY ROWID) FROM ZEVRA.CLAUSULA_IN WHERE "
        "CHAVE = :1",
        {chave});
    // LISTAGG over no rows gives null, so a cleared key reads as an empty text.
    return valores.isNull() ? "" : valores.text();
}

void DirectOrdersTest::AsOwner(const std::string& sql) {
    db::Session::openAsOwner(path_)->execute(sql);
}

std::vector<std::string> DirectOrdersTest::TakeTrace() {
    return std::exchange(trace_, {});
}

}  // namespace directorders_test
