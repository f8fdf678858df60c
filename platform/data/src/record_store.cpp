// Writing and reading rows; the layout is described in record_store.h.
#include "record_store.h"

#include <stdexcept>

namespace data::detail {

// Sorts field types into storage classes, works out where each field of a packed row lies, and
// moves values between rows, owning Cells and borrowing CellRefs. The offsets are computed once
// from the storage list and shared by RowLayout's readers and RowWriter, so a row can be read only
// with the layout it was written with. RefOf borrows the bytes of its Cell, while CellOf and
// CellAt copy them.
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
            // ftBCD and ftCurrency land here too, as scaled integers, whereas ftFMTBcd above is
            // held as a double.
            return Storage::Int;
    }
}

namespace {

bool IsVariable(Storage storage) {
    return storage == Storage::Text || storage == Storage::Bytes;
}

}  // namespace

RowLayout::RowLayout(std::vector<Storage> storage) : storage_(std::move(storage)) {
    // One null bit per field, rounded up to whole bytes: 8 fields take 1 byte, 9 take 2.
    std::size_t offset = (storage_.size() + 7) / 8;
    int variables = 0;
    // Int, Text, Real get the slots 1, 9 and 13, the variable indexes -1, 0 and -1, and a fixed
    // size of 21.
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

// The case numbers are positions in the Cell variant, so reordering its alternatives breaks this
// switch. A text or blob reference points into cell and is valid only while that stays unchanged.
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
            // Texts and blobs both arrive as Kind::Text; the storage alone tells them apart.
            if (storage == Storage::Bytes) {
                return db::Bytes(ref.s.begin(), ref.s.end());
            }
            return std::string(ref.s);
        default:
            return {};
    }
}

// Each text starts where the one before it ends, so none can be slipped in behind a later one.
void RowWriter::TextOutOfOrder() {
    throw std::logic_error("the texts of a row are written in the order of their fields");
}

void RowWriter::SetRef(int index, const CellRef& ref) {
    switch (ref.kind) {
        case CellRef::Kind::Null:
            SetNull(index);
            break;
        case CellRef::Kind::Int:
            SetInt(index, ref.i);
            break;
        case CellRef::Kind::Real:
            SetReal(index, ref.r);
            break;
        case CellRef::Kind::Text:
            SetText(index, ref.s);
            break;
    }
}

}  // namespace data::detail
