// erp-host init DB [--force] [--no-demo]: a new database file with the whole schema and,
// unless --no-demo, the demo data. An existing file stays unless --force replaces it. The
// passwords of the role and of the demo accounts come from the host's settings.
#include <filesystem>
#include <iostream>

#include "database/database.h"
#include "host/arguments.h"
#include "host/commands.h"
#include "host/settings.h"

namespace host {

int runInit(const std::vector<std::string>& args) {
    Arguments arguments(args, {{"--force"}, {"--no-demo"}});
    const std::string& path = arguments.single("database file");
    bool demo = !arguments.has("--no-demo");

    HostSettings settings = loadHostSettings();
    if (std::filesystem::exists(path)) {
        if (!arguments.has("--force")) {
            throw rtl::Exception(path + " already exists; --force replaces it");
        }
        database::removeDatabaseFiles(path);
    }
    database::createDatabase(path, {.demoData = demo,
                                    .rolePassword = settings.rolePassword,
                                    .demoPassword = settings.demoPassword});
    std::cout << "created " << path << (demo ? " with the demo data" : "") << "\n";
    return 0;
}

}  // namespace host
