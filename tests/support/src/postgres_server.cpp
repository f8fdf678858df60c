/*
 * Owns a throwaway PostgreSQL cluster for as long as the object lives. The constructor starts it
 * in the object's own folder and then asks the script for its URI, from which the URIs of single
 * databases are derived. Each step goes through the local-server script, while databases are
 * created over a ServerAdmin connection.
 */
#include "support/postgres_server.h"

#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "local_server.h"
#include "server_admin.h"

namespace support {
namespace {

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Starts or restarts the cluster in folder; a failure tells the server's log.
void startServer(const std::string& command, const std::filesystem::path& folder) {
    try {
        localServer({command, "--throwaway", folder.string()});
    } catch (const std::exception& e) {
        // The log is read now because the folder, and the log with it, belongs to the
        // PostgresServer object being built or restarted.
        throw std::runtime_error(std::string(e.what()) + fileText(folder / "server.log"));
    }
}

}  // namespace

PostgresServer::PostgresServer() {
    startServer("start", folder_.path());
    adminUri_ = localServer({"uri", folder_.path().string()});
}

void PostgresServer::restart() const {
    startServer("restart", folder_.path());
}

PostgresServer::~PostgresServer() {
    // An exception must not leave a destructor, so a failed stop is only printed.
    try {
        localServer({"stop", "--throwaway", folder_.path().string()});
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
    }
}

std::string PostgresServer::uri(std::string_view database) const {
    return withDatabase(adminUri_, database);
}

std::string PostgresServer::createDatabase(std::string_view database) const {
    // The quotes keep capitals and hyphens in the name as given.
    ServerAdmin(adminUri_).execute("CREATE DATABASE \"" + std::string(database) + "\"");
    return uri(database);
}

}  // namespace support
