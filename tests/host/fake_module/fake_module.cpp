// A module with the host protocol's exports that records what the host did to it: the
// session rows it found through the handle (read in order and deleted, as a real module
// does), the window calls with their modal flag, and LibExit.
#include <cstdint>
#include <string>

#include "db/host_session.h"
#include "db/session.h"

namespace {

std::string& log() {
    static std::string text;
    return text;
}

db::Session* attached = nullptr;

}  // namespace

#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

FAKE_EXPORT void DBSync(std::int32_t, zv_db_session* handle, std::int32_t) {
    attached = db::fromHandle(handle);
    log() += "DBSync;";
    for (const auto& row : attached->query(
             "select * from zevra.zevra_session where name like '*BDE*%' order by n_value")) {
        log() += row[0].text() + "=" + (row[2].isNull() ? "" : row[2].text()) + ";";
    }
    attached->execute("delete zevra.zevra_session where name like '*BDE*%'");
}

FAKE_EXPORT void Ex_F_Teste(std::int32_t, unsigned char modal) {
    log() += std::string("Ex_F_Teste(") + (modal ? "modal" : "modeless") + ");";
}

FAKE_EXPORT void LibExit() {
    log() += "LibExit;";
}

FAKE_EXPORT const char* fake_log() {
    return log().c_str();
}
