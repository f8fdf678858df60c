#include "support/postgres_server.h"

#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "local_server.h"

namespace support {
namespace {

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

PostgresServer::PostgresServer() {
    const std::string folder = folder_.path().string();
    try {
        localServer({"start", "--throwaway", folder});
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string(e.what()) + fileText(folder_.path() / "server.log"));
    }
    adminUri_ = localServer({"uri", folder});
}

PostgresServer::~PostgresServer() {
    try {
        localServer({"stop", "--throwaway", folder_.path().string()});
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
    }
}

std::string PostgresServer::uri(std::string_view database) const {
    return withDatabase(adminUri_, database);
}

}  // namespace support
