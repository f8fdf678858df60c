// What the benchmarks share: a database file path with no file or journal left from an
// earlier run, and the heap bytes in use.
#pragma once

#include <malloc.h>

#include <cstddef>
#include <filesystem>
#include <string>

inline std::string freshBenchFile(const std::string& name) {
    auto path = std::filesystem::temp_directory_path() / name;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::remove(path.string() + suffix);
    }
    return path.string();
}

inline std::size_t heapInUse() {
    return mallinfo2().uordblks;
}
