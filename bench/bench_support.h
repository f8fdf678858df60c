// What the benchmarks share: a database file path with no file or journal left from an
// earlier run, and the heap bytes in use. The heap count adds the blocks that the allocator
// maps directly (above its mmap threshold, 128 KiB at first) to those it carves from its
// arenas: a 256 KiB row chunk counts from the first run on, not only once the allocator has
// raised its threshold after freeing one.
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
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}
