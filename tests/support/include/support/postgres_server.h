// A throwaway PostgreSQL 15 cluster of one test program, started by scripts/local-server
// --throwaway in a fresh temporary folder: listening on a Unix socket in that folder only (no
// TCP at all), stopped and removed with the object. Its administrator needs no password on
// that socket, which no one but the folder's owner can reach; any other role logs in with its
// SCRAM password. As root the cluster runs as the `postgres` system user, since initdb
// refuses root:
//   PostgresServer server;  server.uri("zevra")
//   -> "postgresql:///zevra?host=/…/zv-test-Ab12Cd&port=5432&user=zevra_admin"
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "support/temp_dir.h"

namespace support {

class PostgresServer {
  public:
    PostgresServer();  // throws std::runtime_error with the server's log when it cannot start
    ~PostgresServer();
    PostgresServer(const PostgresServer&) = delete;
    PostgresServer& operator=(const PostgresServer&) = delete;

    // The libpq URI of one of the cluster's databases ("postgres" is there from the start).
    std::string uri(std::string_view database = "postgres") const;
    // Makes an empty database of that name (letters, digits and underscores); its URI.
    std::string createDatabase(std::string_view database) const;
    // Stops the server, which ends every session, and starts it again on the same data.
    void restart() const;

  private:
    // In the system's temporary folder, not the build's: the server's system user must reach
    // it through every folder above, and a socket's path may be at most 107 bytes long.
    TempDir folder_{std::filesystem::temp_directory_path()};
    std::string adminUri_;
};

}  // namespace support
