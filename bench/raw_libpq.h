// The raw libpq side of the server anchors: one connection of the server's own client, its
// statements prepared once on the server (PQprepare) and run by name with text parameters,
// the server's text of each value read back. Every call that fails raises, so a broken
// anchor cannot report a fast nothing: exec("SELEKT 1") throws "raw libpq: ERROR: syntax
// error at or near "SELEKT"".
#pragma once

#include <libpq-fe.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class RawServerConnection {
  public:
    using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

    explicit RawServerConnection(const std::string& uri) : connection_(PQconnectdb(uri.c_str())) {
        if (PQstatus(connection_) != CONNECTION_OK) {
            const std::string why = PQerrorMessage(connection_);
            PQfinish(connection_);
            throw std::runtime_error("raw libpq: " + why);
        }
    }
    ~RawServerConnection() { PQfinish(connection_); }
    RawServerConnection(const RawServerConnection&) = delete;
    RawServerConnection& operator=(const RawServerConnection&) = delete;

    Result exec(const std::string& sql) { return checked(PQexec(connection_, sql.c_str())); }

    void prepare(const std::string& name, const std::string& sql) {
        checked(PQprepare(connection_, name.c_str(), sql.c_str(), 0, nullptr));
    }

    // Runs a prepared statement with its parameters as text.
    Result run(const std::string& name, const std::vector<const char*>& parameters) {
        return checked(PQexecPrepared(connection_, name.c_str(),
                                      static_cast<int>(parameters.size()), parameters.data(),
                                      nullptr, nullptr, 0));
    }

  private:
    Result checked(PGresult* result) {
        Result owned(result, &PQclear);
        const ExecStatusType status = PQresultStatus(result);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            throw std::runtime_error(std::string("raw libpq: ") + PQerrorMessage(connection_));
        return owned;
    }

    PGconn* connection_;
};
