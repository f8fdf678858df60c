#include "support/open_descriptors.h"

#include <filesystem>

namespace support {

int OpenDescriptorsOf(const std::string& path) {
    const std::filesystem::path file = std::filesystem::canonical(path);
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code ignored;  // a descriptor may close while the folder is read
        if (std::filesystem::read_symlink(entry.path(), ignored) == file)
            ++count;
    }
    return count;
}

}  // namespace support
