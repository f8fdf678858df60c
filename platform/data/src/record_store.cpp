// Packing and reading rows; the layout is described in record_store.h.
#include "record_store.h"

#include <cstring>

namespace data::detail {

Storage StorageOf(TFieldType type) {
    switch (type) {
        case TFieldType::ftFloat:
        case TFieldType::ftFMTBcd:
        case TFieldType::ftDate:
        case TFieldType::ftTime:
        case TFieldType::ftDateTime:
        case TFieldType::ftTimeStamp:
            return Storage::Real;
        case TFieldType::ftString:
        case TFieldType::ftMemo:
        case TFieldType::ftUnknown:
            return Storage::Text;
        case TFieldType::ftBlob:
            return Storage::Bytes;
        default:
            return Storage::Int;
    }
}

namespace {

bool IsVariable(Storage storage) {
    return storage == Storage::Text || storage == Storage::Bytes;
}

template <typename T>
T Load(const std::uint8_t* at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

template <typename T>
void Store(std::uint8_t* at, T value) {
    std::memcpy(at, &value, sizeof value);
}

}  // namespace

RowLayout::RowLayout(std::vector<Storage> storage) : storage_(std::move(storage)) {
    std::size_t offset = (storage_.size() + 7) / 8;
    int variables = 0;
    for (Storage s : storage_) {
        slot_.push_back(static_cast<std::uint32_t>(offset));
        varIndex_.push_back(IsVariable(s) ? variables++ : -1);
        offset += IsVariable(s) ? sizeof(std::uint32_t) : sizeof(std::int64_t);
    }
    fixedSize_ = offset;
    for (std::size_t i = 0; i < storage_.size(); ++i) {
        if (varIndex_[i] >= 0) {
            varSlots_.push_back(slot_[i]);
        }
    }
}

bool RowLayout::IsNull(const std::uint8_t* row, int index) const {
    return (row[index / 8] >> (index % 8)) & 1;
}

std::int64_t RowLayout::Int(const std::uint8_t* row, int index) const {
    return Load<std::int64_t>(row + slot_[index]);
}

double RowLayout::Real(const std::uint8_t* row, int index) const {
    return Load<double>(row + slot_[index]);
}

std::size_t RowLayout::VarStart(const std::uint8_t* row, int index) const {
    int k = varIndex_[index];
    return k == 0 ? 0 : Load<std::uint32_t>(row + varSlots_[k - 1]);
}

std::string_view RowLayout::Text(const std::uint8_t* row, int index) const {
    std::size_t start = VarStart(row, index);
    std::size_t end = Load<std::uint32_t>(row + slot_[index]);
    return {reinterpret_cast<const char*>(row + fixedSize_ + start), end - start};
}

Cell RowLayout::CellAt(const std::uint8_t* row, int index) const {
    if (IsNull(row, index)) {
        return {};
    }
    switch (storage_[index]) {
        case Storage::Int:
            return Int(row, index);
        case Storage::Real:
            return Real(row, index);
        case Storage::Text:
            return std::string(Text(row, index));
        case Storage::Bytes: {
            std::string_view bytes = Text(row, index);
            return db::Bytes(bytes.begin(), bytes.end());
        }
    }
    return {};
}

CellRef RowLayout::RefAt(const std::uint8_t* row, int index) const {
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

CellRef RefOf(const Cell& cell) {
    switch (cell.index()) {
        case 1:
            return CellRef::OfInt(std::get<std::int64_t>(cell));
        case 2:
            return CellRef::OfReal(std::get<double>(cell));
        case 3:
            return CellRef::OfText(std::get<std::string>(cell));
        case 4: {
            const auto& bytes = std::get<db::Bytes>(cell);
            return CellRef::OfText({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
        }
        default:
            return {};
    }
}

Cell CellOf(const CellRef& ref, Storage storage) {
    switch (ref.kind) {
        case CellRef::Kind::Int:
            return ref.i;
        case CellRef::Kind::Real:
            return ref.r;
        case CellRef::Kind::Text:
            if (storage == Storage::Bytes) {
                return db::Bytes(ref.s.begin(), ref.s.end());
            }
            return std::string(ref.s);
        default:
            return {};
    }
}

std::uint8_t* RowArena::Allocate(std::size_t size) {
    size = (size + 7) & ~std::size_t{7};
    if (size > chunkFree_) {
        std::size_t chunk = size > kChunk ? size : kChunk;
        chunks_.push_back(std::make_unique<std::uint8_t[]>(chunk));
        next_ = chunks_.back().get();
        chunkFree_ = chunk;
    }
    std::uint8_t* block = next_;
    next_ += size;
    chunkFree_ -= size;
    used_ += size;
    return block;
}

void RowArena::Clear() {
    chunks_.clear();
    chunkFree_ = 0;
    next_ = nullptr;
    used_ = 0;
}

RowPacker::RowPacker(const RowLayout& layout)
    : layout_(layout), fixed_(layout.fixedSize_), var_(layout.varSlots_.size()) {
    Reset();
}

void RowPacker::Reset() {
    for (int i = 0; i < layout_.Count(); ++i) {
        SetNull(i);
    }
}

void RowPacker::SetNull(int index) {
    fixed_[index / 8] |= static_cast<std::uint8_t>(1u << (index % 8));
    if (layout_.varIndex_[index] >= 0) {
        var_[layout_.varIndex_[index]].clear();
    }
}

void RowPacker::SetInt(int index, std::int64_t value) {
    fixed_[index / 8] &= static_cast<std::uint8_t>(~(1u << (index % 8)));
    Store(fixed_.data() + layout_.slot_[index], value);
}

void RowPacker::SetReal(int index, double value) {
    fixed_[index / 8] &= static_cast<std::uint8_t>(~(1u << (index % 8)));
    Store(fixed_.data() + layout_.slot_[index], value);
}

void RowPacker::SetText(int index, std::string_view value) {
    fixed_[index / 8] &= static_cast<std::uint8_t>(~(1u << (index % 8)));
    var_[layout_.varIndex_[index]].assign(value);
}

void RowPacker::SetCell(int index, const Cell& cell) {
    switch (cell.index()) {
        case 0:
            SetNull(index);
            break;
        case 1:
            SetInt(index, std::get<std::int64_t>(cell));
            break;
        case 2:
            SetReal(index, std::get<double>(cell));
            break;
        case 3:
            SetText(index, std::get<std::string>(cell));
            break;
        case 4: {
            const auto& bytes = std::get<db::Bytes>(cell);
            SetText(index, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
            break;
        }
    }
}

std::uint8_t* RowPacker::Pack(RowArena& arena) {
    std::size_t total = fixed_.size();
    for (const auto& v : var_) {
        total += v.size();
    }
    std::uint8_t* row = arena.Allocate(total);
    std::uint32_t end = 0;
    std::uint8_t* out = row + fixed_.size();
    for (std::size_t k = 0; k < var_.size(); ++k) {
        std::memcpy(out, var_[k].data(), var_[k].size());
        out += var_[k].size();
        end += static_cast<std::uint32_t>(var_[k].size());
        Store(fixed_.data() + layout_.varSlots_[k], end);
    }
    std::memcpy(row, fixed_.data(), fixed_.size());
    return row;
}

}  // namespace data::detail
