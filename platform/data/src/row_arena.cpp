// Chunks of the row arena; see row_arena.h.
#include "row_arena.h"

#include <algorithm>
#include <cstring>

namespace data::detail {

// Adds a chunk when a row does not fit, at least as large as the request; the planned size doubles
// up to its limit even when a request exceeded it.
void RowArena::StartChunk(std::size_t size) {
    const std::size_t chunk = std::max(size, nextChunk_);
    nextChunk_ = std::min(nextChunk_ * 2, kLargestChunk);
    chunks_.push_back(std::make_unique_for_overwrite<std::uint8_t[]>(chunk));
    next_ = chunks_.back().get();
    chunkFree_ = chunk;
}

// The row's old address is stale afterwards, so callers go on with the returned one.
std::uint8_t* RowArena::Move(const std::uint8_t* row, std::size_t written, std::size_t size) {
    StartChunk(size);
    std::memcpy(next_, row, written);
    return next_;
}

}  // namespace data::detail
