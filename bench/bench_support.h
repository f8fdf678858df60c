// What the benchmarks share beside the pairs' runner: the heap bytes in use. The count adds
// the blocks that the allocator maps directly (above its mmap threshold, 128 KiB at first) to
// those it carves from its arenas: a 256 KiB row chunk counts from the first run on, not only
// once the allocator has raised its threshold after freeing one.
#pragma once

#include <malloc.h>

#include <cstddef>

inline std::size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}
