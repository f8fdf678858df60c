// One libpq connection of the cluster's administrator, for making and dropping the tests'
// databases (the support library links no engine).
#pragma once

#include <string>
#include <vector>

struct pg_conn;

namespace support {

class ServerAdmin {
  public:
    explicit ServerAdmin(const std::string& uri);  // throws std::runtime_error
    ~ServerAdmin();
    ServerAdmin(const ServerAdmin&) = delete;
    ServerAdmin& operator=(const ServerAdmin&) = delete;

    void execute(const std::string& sql);
    // The first column of the rows of a query, as text.
    std::vector<std::string> column(const std::string& sql);

  private:
    pg_conn* connection_;
};

}  // namespace support
