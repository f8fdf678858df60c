/*
 * Makes a uniquely named folder and removes it in the destructor. Callers can register steps with
 * whenRemoved, which run before the folder goes, so that things tied to it, such as server
 * databases, end with it.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <exception>
#include <iostream>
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
    // mkdtemp replaces the six X in pattern itself, so pattern holds the real name afterwards.
    if (!::mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot create a temporary folder under " + root.string());
    }
    path_ = pattern;
}

TempDir::~TempDir() {
    // Last registered, first undone; each step has its own try, so one failure does not stop the
    // others or leave the destructor.
    for (auto undo = undos_.rbegin(); undo != undos_.rend(); ++undo) {
        try {
            (*undo)();
        } catch (const std::exception& e) {
            std::cerr << "removing " << path_.string() << ": " << e.what() << "\n";
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::file(std::string_view name) const {
    return (path_ / name).string();
}

void TempDir::whenRemoved(std::function<void()> undo) const {
    undos_.push_back(std::move(undo));
}

}  // namespace support
