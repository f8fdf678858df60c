// db_static_owner_program DB: two sessions on DB held by a static made before main, so that
// they end among the static destructors at exit, after whatever the engine made later; the
// program exits 0 when they end cleanly.
#include <memory>
#include <vector>

#include "db/session.h"

namespace {

std::vector<std::unique_ptr<db::Session>> heldSessions;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    heldSessions.push_back(db::Session::create(argv[1]));
    heldSessions.push_back(db::Session::openAsOwner(argv[1]));
    heldSessions.back()->queryValue("SELECT COUNT(*) FROM DUAL");
    return 0;
}
