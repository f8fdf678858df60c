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

inline bool IsNullCell(const Cell& cell) {
    return cell.index() == 0;
}

// A value read in place, without copying its text: integers, Booleans and scaled Currency as
// Int, floating numbers and dates as Real, texts and blob bytes as Text.
struct CellRef {
    enum class Kind : std::uint8_t { Null, Int, Real, Text };
    Kind kind = Kind::Null;
    std::int64_t i = 0;
    double r = 0;
    std::string_view s;

    static CellRef OfInt(std::int64_t v) { return {Kind::Int, v, 0, {}}; }
    static CellRef OfReal(double v) { return {Kind::Real, 0, v, {}}; }
    static CellRef OfText(std::string_view v) { return {Kind::Text, 0, 0, v}; }
    bool IsNull() const { return kind == Kind::Null; }
};

CellRef RefOf(const Cell& cell);
Cell CellOf(const CellRef& ref, Storage storage);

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
    CellRef RefAt(const std::uint8_t* row, int index) const;

  private:
    friend class RowPacker;
    std::size_t VarStart(const std::uint8_t* row, int index) const;

    std::vector<Storage> storage_;
    std::vector<std::uint32_t> slot_;      // offset of each field's slot from the row's start
    std::vector<int> varIndex_;            // each field's index among the variable fields, or -1
    std::vector<std::uint32_t> varSlots_;  // the slot of each variable field, in order
    std::size_t fixedSize_ = 0;            // bitmap and slots; the variable bytes follow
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

// Everything an open dataset holds about its rows: the rows, the cursor's order over the
// visible ones, the change log, and the buffers of the record being edited and calculated.
struct RecordStore {
    RowLayout layout;
    RowArena arena;
    std::vector<RecordEntry> records;
    std::vector<std::uint32_t> order;  // visible rows, in cursor order
    std::vector<std::uint32_t> log;    // changed rows, in the order first changed
    int cursor = -1;                   // position in order; -1 when there is no row
    bool editing = false;              // edit or insert state: the fields show edit
    std::vector<Cell> edit;            // data values of the record in edit or insert state
    int insertAt = -1;                 // position in order that an inserted row takes
    std::vector<Cell> calc;            // calculated and lookup values of the current record
    std::int64_t viewId = -1;          // a row shown in place of the cursor's, or -1

    bool ShowsEdit() const { return editing && viewId < 0; }
    std::int64_t CurrentId() const {
        if (viewId >= 0) {
            return viewId;
        }
        return cursor >= 0 ? static_cast<std::int64_t>(order[cursor]) : -1;
    }
    const RecordEntry* Current() const {
        std::int64_t id = CurrentId();
        return id >= 0 ? &records[id] : nullptr;
    }
    void Append(std::uint8_t* row) {
        order.push_back(static_cast<std::uint32_t>(records.size()));
        records.push_back({row, nullptr, TUpdateStatus::usUnmodified, true});
    }
};

}  // namespace data::detail
