// What the host hands a module about its session: written as rows of the session-private
// table ZEVRA.ZEVRA_SESSION ("*BDE*" + name, order, value) before DBSync, or as the
// name=value text of DBSyncXE.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace db {
class Session;
}

namespace host {

struct SessionParameters {
    std::string serverName;  // the database file
    std::string userName;
    std::string password;
    std::string defaultCompany;
    std::string language;  // 1 Portuguese, 2 Spanish, 3 English

    std::vector<std::pair<std::string, std::string>> entries() const;
};

// Inserts the rows in the session (no commit: they are the session's own).
void writeSessionRows(db::Session& session, const SessionParameters& parameters);
// "SERVER NAME=...\nUSER NAME=...\nPASSWORD=...\nDEFAULT COMPANY=...\n"
std::string parameterText(const SessionParameters& parameters);

}  // namespace host
