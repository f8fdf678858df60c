// The memory that an open dataset's rows are written into: chunks freed all at once when the
// dataset closes. A row is written in place at the end of the current chunk and taken when it
// is complete, so its bytes are copied once; a row that outgrows the room left moves to a new
// chunk while it is written. Rows are not aligned (they are read with memcpy) and chunks are
// not cleared, since a row's every byte that is read is written first. The first chunk is
// small and each next one twice as large, up to 256 KiB: a one-row lookup takes 1 KiB, and
// 100,000 rows of 46 bytes take 25 chunks (4.6 MB), the last partly empty.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace data::detail {

class RowArena {
  public:
    // Where a row of at least size bytes can be written, at the end of the current chunk.
    std::uint8_t* Reserve(std::size_t size) {
        if (size > chunkFree_) {
            StartChunk(size);
        }
        return next_;
    }
    // Where the row being written, of which written bytes are there, has room for size bytes:
    // where it is, or in a new chunk that it is copied to.
    std::uint8_t* Enlarge(std::uint8_t* row, std::size_t written, std::size_t size) {
        return size <= chunkFree_ ? row : Move(row, written, size);
    }
    // Takes the size bytes of the row written at the reserved place.
    void Take(std::size_t size) {
        next_ += size;
        chunkFree_ -= size;
    }

  private:
    static constexpr std::size_t kFirstChunk = 1024;
    static constexpr std::size_t kLargestChunk = 256 * 1024;
    void StartChunk(std::size_t size);
    std::uint8_t* Move(const std::uint8_t* row, std::size_t written, std::size_t size);

    std::vector<std::unique_ptr<std::uint8_t[]>> chunks_;
    std::size_t nextChunk_ = kFirstChunk;
    std::size_t chunkFree_ = 0;
    std::uint8_t* next_ = nullptr;
};

}  // namespace data::detail
