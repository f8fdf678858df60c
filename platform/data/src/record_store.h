// The rows of an open dataset, packed: each row is one block in an arena holding a null
// bitmap, an 8-byte slot per integer or floating field, a 4-byte end offset per text or blob
// field, then the texts and bytes one after another. A row of (NUMBER 7, VARCHAR2 'abc',
// NUMBER 2.5) takes 1 + 8 + 4 + 8 + 3 = 24 bytes, with no heap object per field. A changed
// row is packed again into the arena; the space of the old one is kept until the dataset
// closes, because the change log may still point at it as the row's original values.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/data_types.h"
#include "db/value.h"

namespace data::detail {

// How a field's value is stored: integers, Booleans and Currency (scaled) as Int, floating
// numbers and dates as Real, texts and memos as Text, blobs as Bytes.
enum class Storage : std::uint8_t { Int, Real, Text, Bytes };

Storage StorageOf(TFieldType type);

// One value while it is being edited or moved between rows.
using Cell = std::variant<std::monostate, std::int64_t, double, std::string, db::Bytes>;

inline bool IsNullCell(const Cell& cell) { return cell.index() == 0; }

class RowLayout {
public:
    RowLayout() = default;
    explicit RowLayout(std::vector<Storage> storage);

    int Count() const { return static_cast<int>(storage_.size()); }
    Storage StorageAt(int index) const { return storage_[index]; }

    bool IsNull(const std::uint8_t* row, int index) const;
    std::int64_t Int(const std::uint8_t* row, int index) const;
    double Real(const std::uint8_t* row, int index) const;
    std::string_view Text(const std::uint8_t* row, int index) const;  // also the blob's bytes
    Cell CellAt(const std::uint8_t* row, int index) const;

private:
    friend class RowPacker;
    std::size_t VarStart(const std::uint8_t* row, int index) const;

    std::vector<Storage> storage_;
    std::vector<std::uint32_t> slot_;  // offset of each field's slot from the row's start
    std::vector<int> varIndex_;        // each field's index among the variable fields, or -1
    std::vector<std::uint32_t> varSlots_;  // the slot of each variable field, in order
    std::size_t fixedSize_ = 0;        // bitmap and slots; the variable bytes follow
};

// Fixed-size chunks from which rows are carved; freed all at once.
class RowArena {
public:
    std::uint8_t* Allocate(std::size_t size);
    void Clear();
    std::size_t BytesInUse() const { return used_; }

private:
    static constexpr std::size_t kChunk = 256 * 1024;
    std::vector<std::unique_ptr<std::uint8_t[]>> chunks_;
    std::size_t chunkFree_ = 0;
    std::uint8_t* next_ = nullptr;
    std::size_t used_ = 0;
};

// Builds one row field by field (in any order) and packs it into the arena.
class RowPacker {
public:
    explicit RowPacker(const RowLayout& layout);

    void Reset();  // every field Null
    void SetNull(int index);
    void SetInt(int index, std::int64_t value);
    void SetReal(int index, double value);
    void SetText(int index, std::string_view value);  // also a blob's bytes
    void SetCell(int index, const Cell& cell);
    std::uint8_t* Pack(RowArena& arena);

private:
    const RowLayout& layout_;
    std::vector<std::uint8_t> fixed_;
    std::vector<std::string> var_;
};

// One row of the dataset and its place in the change log.
struct RecordEntry {
    std::uint8_t* values = nullptr;
    std::uint8_t* original = nullptr;  // the values as read, for a modified or deleted row
    TUpdateStatus status = TUpdateStatus::usUnmodified;
    bool visible = true;  // false once deleted
};

}  // namespace data::detail
