#include "support/temp_dir.h"

#include <cstdlib>
#include <stdexcept>

namespace support {
namespace {

std::filesystem::path tempRoot() {
    const char* root = std::getenv("ZV_TEST_TMP");
    if (root && *root)
        return root;
    return std::filesystem::temp_directory_path();
}

}  // namespace

TempDir::TempDir() : TempDir(tempRoot()) {}

TempDir::TempDir(const std::filesystem::path& root) {
    std::filesystem::create_directories(root);
    std::string pattern = (root / "zv-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot create a temporary folder under " + root.string());
    }
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::file(std::string_view name) const {
    return (path_ / name).string();
}

}  // namespace support
