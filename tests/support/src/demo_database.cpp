#include "support/demo_database.h"

#include <filesystem>
#include <stdexcept>

namespace support {

std::string freshDemoDatabase(const TempDir& dir) {
    const std::filesystem::path source = ZV_DEMO_TEMPLATE;
    if (!std::filesystem::exists(source)) {
        throw std::runtime_error("no demo database template at " + source.string() +
                                 "; build the target zv_demo_template");
    }
    std::string copy = dir.file("demo.db");
    for (const char* suffix : {"", "-wal"}) {
        std::filesystem::path part = source.string() + suffix;
        if (std::filesystem::exists(part))
            std::filesystem::copy_file(part, copy + suffix);
    }
    return copy;
}

const std::string& demoPassword() {
    static const std::string password = ZV_TEST_DEMO_PASSWORD;
    return password;
}

const std::string& rolePassword() {
    static const std::string password = ZV_TEST_ROLE_PASSWORD;
    return password;
}

const std::string& testConfigHome() {
    static const std::string folder = ZV_TEST_CONFIG_HOME;
    return folder;
}

}  // namespace support
