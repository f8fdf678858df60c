// Database creation: the engine's empty file, then the schema scripts, the role and what it
// holds, the demo data and the demo accounts. A half-made file is never left behind: a
// failure removes it.
#include <filesystem>
#include <memory>
#include <set>
#include <span>

#include "database/database.h"
#include "db/script.h"
#include "db/session.h"
#include "embedded_scripts.h"
#include "rtl/exceptions.h"

namespace database {
namespace {

void requirePassword(const std::string& password, const std::string& what) {
    if (password.empty())
        throw rtl::Exception("cannot create the database: " + what + " is empty");
}

void runScripts(db::Session& session, std::span<const EmbeddedScript> scripts) {
    for (const EmbeddedScript& script : scripts) {
        for (const db::ScriptStatement& statement : db::splitScript(script.text)) {
            try {
                session.execute(statement.text);
            } catch (const std::exception& e) {
                throw rtl::EDatabaseError(std::string(script.name) + ", line " +
                                          std::to_string(statement.line) + ": " + e.what());
            }
        }
    }
}

// A schema script's folder is its schema (ZEVRA_FIS/empresa.sql makes ZEVRA_FIS.EMPRESA). The
// role gets every object of each through schema privileges, so a table that a script adds
// needs no grant of its own.
void grantTheSchemasToTheRole(db::Session& session) {
    std::set<std::string_view> schemas;
    for (const EmbeddedScript& script : schemaScripts()) {
        if (std::size_t slash = script.name.find('/'); slash != std::string_view::npos)
            schemas.insert(script.name.substr(0, slash));
    }
    for (std::string_view schema : schemas) {
        session.execute(
            "GRANT SELECT ANY TABLE, INSERT ANY TABLE, UPDATE ANY TABLE, DELETE ANY TABLE, "
            "SELECT ANY SEQUENCE, EXECUTE ANY PROCEDURE ON SCHEMA " +
            std::string(schema) + " TO " + kUserRole);
    }
}

void createDemoAccounts(db::Session& session, const std::string& password) {
    for (const auto& row : session.query("SELECT USUARIO FROM ZEVRA.USUARIO ORDER BY USUARIO")) {
        const std::string& user = row.at(0).text();
        session.createUser(user, password);
        session.grantRole(kUserRole, user);
    }
}

void fill(db::Session& session, const CreateOptions& options) {
    runScripts(session, schemaScripts());
    session.createRole(kUserRole, options.rolePassword);
    grantTheSchemasToTheRole(session);
    if (!options.demoData)
        return;
    session.startTransaction();
    runScripts(session, demoScripts());
    session.commit();
    createDemoAccounts(session, options.demoPassword);
    // The scripts open the demo's purchase processes as the owner, before any account exists;
    // they are the buyer's, and the list shows who opened each one.
    session.execute(
        "UPDATE ZEVRA_MAT.PROCESSO_COMPRA SET CODIGO_USUARIO = "
        "(SELECT USER_ID FROM ALL_USERS WHERE USERNAME = 'ANA') WHERE CODIGO_USUARIO = UID");
}

}  // namespace

void createDatabase(const std::string& path, const CreateOptions& options) {
    // The schema's views call stored functions, so the engine must know them first.
    registerRoutines();
    requirePassword(options.rolePassword, std::string("the password of the role ") + kUserRole);
    if (options.demoData)
        requirePassword(options.demoPassword, "the demo accounts' password");
    std::unique_ptr<db::Session> session = db::Session::create(path);
    try {
        fill(*session, options);
    } catch (...) {
        session.reset();
        if (db::Session::isServerLocation(path))
            throw;  // what a failed init made on a server is its administrator's to drop
        try {
            removeDatabaseFiles(path);
        } catch (const std::exception&) {
            // The creation error is the one worth reporting.
        }
        throw;
    }
}

void removeDatabaseFiles(const std::string& path) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        std::filesystem::remove(path + suffix);
    }
}

}  // namespace database
