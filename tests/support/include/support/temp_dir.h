// A fresh, empty folder for one test under $ZV_TEST_TMP (the build's test-tmp folder when the
// tests run through CTest) or the system's temporary folder; removed with everything in it
// when the object goes.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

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

  private:
    std::filesystem::path path_;
};

}  // namespace support
