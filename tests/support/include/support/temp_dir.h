// A fresh, empty folder for one test under $ZV_TEST_TMP (the build's test-tmp folder when the
// tests run through CTest) or the system's temporary folder; removed with everything in it
// when the object goes, after what was made for it elsewhere (a server's database) is undone.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace support {

class TempDir {
  public:
    TempDir();
    // Under `root` itself, whatever $ZV_TEST_TMP says.
    explicit TempDir(const std::filesystem::path& root);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The path of a file in the folder (not created).
    std::string file(std::string_view name) const;
    // Runs `undo` when the folder goes, the last one registered first; an exception it throws
    // is reported on the standard error and the rest still run.
    void whenRemoved(std::function<void()> undo) const;

  private:
    std::filesystem::path path_;
    mutable std::vector<std::function<void()>> undos_;
};

}  // namespace support
