// The rows of an open dataset, packed: each row is one block in an arena holding a null
// bitmap, an 8-byte slot per integer or floating field, a 4-byte end offset per text or blob
// field, then the texts and bytes one after another. A row of (NUMBER 7, VARCHAR2 'abc',
// NUMBER 2.5) takes 1 + 8 + 4 + 8 + 3 = 24 bytes, with no heap object per field. A row is
// written straight into the arena (row_arena.h) from the statement's values or the edit
// buffer; a changed row is written again, and the space of the old one is kept until the
// dataset closes, because the change log may still point at it as the row's original values.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "data/data_types.h"
#include "db/value.h"
#include "row_arena.h"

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

    bool IsNull(const std::uint8_t* row, int index) const {
        const auto bit = static_cast<unsigned>(index);
        return (row[bit / 8] >> (bit % 8)) & 1;
    }
    std::int64_t Int(const std::uint8_t* row, int index) const {
        return Load<std::int64_t>(row + slot_[index]);
    }
    double Real(const std::uint8_t* row, int index) const {
        return Load<double>(row + slot_[index]);
    }
    std::string_view Text(const std::uint8_t* row, int index) const {  // also the blob's bytes
        const int k = varIndex_[index];
        const std::size_t start = k == 0 ? 0 : Load<std::uint32_t>(row + varSlots_[k - 1]);
        const std::size_t end = Load<std::uint32_t>(row + slot_[index]);
        return {reinterpret_cast<const char*>(row + fixedSize_ + start), end - start};
    }
    Cell CellAt(const std::uint8_t* row, int index) const;
    CellRef RefAt(const std::uint8_t* row, int index) const {
        if (IsNull(row, index)) {
            return {};
        }
        switch (storage_[index]) {
            case Storage::Int:
                return CellRef::OfInt(Int(row, index));
            case Storage::Real:
                return CellRef::OfReal(Real(row, index));
            default:
                return CellRef::OfText(Text(row, index));
        }
    }

  private:
    friend class RowWriter;
    template <typename T>
    static T Load(const std::uint8_t* at) {
        T value;
        std::memcpy(&value, at, sizeof value);
        return value;
    }

    std::vector<Storage> storage_;
    std::vector<std::uint32_t> slot_;      // offset of each field's slot from the row's start
    std::vector<int> varIndex_;            // each field's index among the variable fields, or -1
    std::vector<std::uint32_t> varSlots_;  // the slot of each variable field, in order
    std::size_t fixedSize_ = 0;            // bitmap and slots; the variable bytes follow
};

// Writes one row straight into the arena, field by field in the order of their slots (the
// texts must come in that order; numbers may come in any): each number into its slot, each
// text behind the texts before it. A field left unset is Null.
class RowWriter {
  public:
    RowWriter(const RowLayout& layout, RowArena& arena) : layout_(layout), arena_(arena) {}

    void Begin() {
        row_ = arena_.Reserve(layout_.fixedSize_);
        // Every field starts Null; a row of up to 8 fields has a bitmap of one byte.
        const std::size_t bitmap = (layout_.storage_.size() + 7) / 8;
        if (bitmap == 1) {
            row_[0] = 0xFF;
        } else {
            std::memset(row_, 0xFF, bitmap);
        }
        written_ = layout_.fixedSize_;
        nextVar_ = 0;
    }
    void SetNull(int index) {
        const auto bit = static_cast<unsigned>(index);
        row_[bit / 8] |= static_cast<std::uint8_t>(1u << (bit % 8));
    }
    void SetInt(int index, std::int64_t value) { SetFixed(index, value); }
    void SetReal(int index, double value) { SetFixed(index, value); }
    void SetText(int index, std::string_view value) {  // also a blob's bytes
        const int var = layout_.varIndex_[index];
        if (var < nextVar_) {
            TextOutOfOrder();
        }
        EndTextsBefore(var);
        row_ = arena_.Enlarge(row_, written_, written_ + value.size());
        MarkPresent(index);
        std::memcpy(row_ + written_, value.data(), value.size());
        written_ += value.size();
        StoreEnd(layout_.varSlots_[var]);
        nextVar_ = var + 1;
    }
    void SetRef(int index, const CellRef& ref);
    void SetCell(int index, const Cell& cell) { SetRef(index, RefOf(cell)); }
    std::uint8_t* Finish() {  // the row, taken from the arena
        EndTextsBefore(static_cast<int>(layout_.varSlots_.size()));
        arena_.Take(written_);
        return row_;
    }

  private:
    void MarkPresent(int index) {
        const auto bit = static_cast<unsigned>(index);
        row_[bit / 8] &= static_cast<std::uint8_t>(~(1u << (bit % 8)));
    }
    template <typename T>
    void SetFixed(int index, T value) {
        MarkPresent(index);
        std::memcpy(row_ + layout_.slot_[index], &value, sizeof value);
    }
    // Where the texts written so far end, stored in the end offset at slot.
    void StoreEnd(std::uint32_t slot) {
        const auto end = static_cast<std::uint32_t>(written_ - layout_.fixedSize_);
        std::memcpy(row_ + slot, &end, sizeof end);
    }
    // The texts not set before the variable field var end where the last one set ends.
    void EndTextsBefore(int var) {
        for (; nextVar_ < var; ++nextVar_) {
            StoreEnd(layout_.varSlots_[nextVar_]);
        }
    }
    [[noreturn]] static void TextOutOfOrder();

    const RowLayout& layout_;
    RowArena& arena_;
    std::uint8_t* row_ = nullptr;
    std::size_t written_ = 0;  // the bytes of the row so far
    int nextVar_ = 0;          // the variable field whose end offset comes next
};

// What a row changed, added or removed since it was read carries beside its values; a row as
// read has none, so a dataset that is only browsed holds a pointer and an order entry per row.
struct RowChange {
    std::uint8_t* original = nullptr;  // the values as read, for a modified or deleted row
    TUpdateStatus status = TUpdateStatus::usUnmodified;
    bool visible = true;  // false once deleted
};

// Everything an open dataset holds about its rows: the rows, the cursor's order over the
// visible ones, the change log, and the buffers of the record being edited and calculated.
// A row's entry number (its bookmark) is its index in rows.
struct RecordStore {
    RowLayout layout;
    RowArena arena;
    std::vector<std::uint8_t*> rows;                       // each row's values
    std::unordered_map<std::uint32_t, RowChange> changes;  // by entry number
    std::vector<std::uint32_t> order;                      // visible rows, in cursor order
    std::vector<std::uint32_t> log;  // changed rows, in the order first changed
    int cursor = -1;                 // position in order; -1 when there is no row
    bool editing = false;            // edit or insert state: the fields show edit
    std::vector<Cell> edit;          // data values of the record in edit or insert state
    int insertAt = -1;               // position in order that an inserted row takes
    std::vector<Cell> calc;          // calculated and lookup values of the current record
    std::int64_t viewId = -1;        // a row shown in place of the cursor's, or -1

    bool ShowsEdit() const { return editing && viewId < 0; }
    std::int64_t CurrentId() const {
        if (viewId >= 0) {
            return viewId;
        }
        return cursor >= 0 ? static_cast<std::int64_t>(order[cursor]) : -1;
    }
    void Append(std::uint8_t* row) {
        order.push_back(static_cast<std::uint32_t>(rows.size()));
        rows.push_back(row);
    }

    // A row's change; one as read when it has none.
    RowChange ChangeOf(std::uint32_t id) const {
        if (changes.empty()) {
            return {};
        }
        auto found = changes.find(id);
        return found == changes.end() ? RowChange{} : found->second;
    }
    TUpdateStatus Status(std::uint32_t id) const { return ChangeOf(id).status; }
    bool Visible(std::uint32_t id) const { return ChangeOf(id).visible; }
    // Sets a row's change; one that leaves the row as read is dropped.
    void SetChange(std::uint32_t id, const RowChange& change) {
        if (change.original == nullptr && change.status == TUpdateStatus::usUnmodified &&
            change.visible) {
            changes.erase(id);
        } else {
            changes[id] = change;
        }
    }
};

}  // namespace data::detail
