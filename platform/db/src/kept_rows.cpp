// Kept rows in memory, then in an unnamed temporary file: each value its kind, then its
// number or its length and bytes.
#include "kept_rows.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "error_internal.h"

namespace db {
namespace {

// Keeps rows in the order they came, first in memory and, once the counted size reaches the limit,
// in a temporary file. After the file exists new rows go only there, so the rows in memory are
// always the older ones and are handed out first. One stream serves both writing and reading, and
// reading_ tells which of the two it is set for; each switch repositions it. The write and read
// methods must agree on the layout byte for byte.
std::size_t sizeOf(const Value& value) {
    switch (value.kind()) {
        case ValueKind::Text:
            return sizeof(Value) + value.text().size();
        case ValueKind::Blob:
            return sizeof(Value) + value.bytes().size();
        default:
            return sizeof(Value);
    }
}

// The leading colon is the separator that the {detail} of ORA-27072 expects, and what completes
// the sentence: "written" or "read back". The reason comes from errno.
[[noreturn]] void fileFailed(const char* what) {
    throw errors::oraError<27072>(std::string(": the rows kept of an open query could not be ") +
                                  what + " (" + std::generic_category().message(errno) + ")");
}

// The name is removed right after creation, so the space is freed when the stream is closed, even
// if the process dies. O_CLOEXEC keeps the descriptor out of programs the process starts.
std::FILE* unnamedTemporaryFile() {
    std::string name = (std::filesystem::temp_directory_path() / "zv-kept-rows-XXXXXX").string();
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        fileFailed("written");
    ::unlink(name.c_str());
    std::FILE* file = ::fdopen(fd, "w+b");
    if (!file) {
        ::close(fd);
        fileFailed("written");
    }
    // Large writes and reads: the file holds what memory would not.
    std::setvbuf(file, nullptr, _IOFBF, 1 << 20);
    return file;
}

}  // namespace

void KeptRows::push(std::vector<Value> row) {
    // The limit is tested before the row is added, so the row that crosses it stays whole in
    // memory: at 8,388,600 counted bytes a row of 100 is still kept, and the next one opens the
    // file.
    if (!file_ && memoryBytes_ < kMemoryBytes) {
        for (const Value& value : row)
            memoryBytes_ += sizeOf(value);
        memory_.push_back(std::move(row));
        return;
    }
    write(row);
}

void KeptRows::assign(std::vector<std::vector<Value>> rows) {
    // Drops the old file and position too; otherwise old filed rows would follow the new ones.
    clear();
    memory_ = std::move(rows);
}

std::vector<Value> KeptRows::take() {
    // Rows are moved out and their empty shells stay until clear, so next_ remains a valid index.
    if (next_ < memory_.size())
        return std::move(memory_[next_++]);
    return read();
}

void KeptRows::clear() {
    memory_.clear();
    next_ = 0;
    memoryBytes_ = 0;
    file_.reset();
    filed_ = 0;
    readAt_ = 0;
    reading_ = false;
}

void KeptRows::write(const std::vector<Value>& row) {
    if (!file_)
        file_.reset(unnamedTemporaryFile());
    std::FILE* file = file_.get();
    // The file is read on from where the reader stands, written on at its end.
    if (reading_) {
        // Saves the reader's place before going to the end. C also requires a repositioning
        // between reading and writing on one stream.
        readAt_ = std::ftell(file);
        if (std::fseek(file, 0, SEEK_END) != 0)
            fileFailed("written");
        reading_ = false;
    }
    // An empty text has size 0, for which fwrite returns 0; without the size test that would look
    // like a failure.
    auto put = [&](const void* data, std::size_t size) {
        if (size && std::fwrite(data, size, 1, file) != 1)
            fileFailed("written");
    };
    // The count comes first so that read knows where the row ends. A row of a null and an integer
    // takes 4 + 1 + 1 + 8 = 14 bytes.
    const auto columns = static_cast<std::uint32_t>(row.size());
    put(&columns, sizeof columns);
    for (const Value& value : row) {
        const auto kind = static_cast<std::uint8_t>(value.kind());
        put(&kind, 1);
        switch (value.kind()) {
            case ValueKind::Null:
                break;
            case ValueKind::Integer: {
                const std::int64_t number = value.asInteger();
                put(&number, sizeof number);
                break;
            }
            case ValueKind::Real:
            case ValueKind::Date: {
                const double number =
                    value.kind() == ValueKind::Date ? value.dayNumber() : value.asReal();
                put(&number, sizeof number);
                break;
            }
            case ValueKind::Text:
            case ValueKind::Blob: {
                const std::string_view bytes =
                    value.kind() == ValueKind::Text
                        ? std::string_view(value.text())
                        : std::string_view(reinterpret_cast<const char*>(value.bytes().data()),
                                           value.bytes().size());
                const std::uint64_t size = bytes.size();
                put(&size, sizeof size);
                put(bytes.data(), bytes.size());
                break;
            }
        }
    }
    // Counted only once the whole row is written, since empty() relies on it.
    ++filed_;
}

std::vector<Value> KeptRows::read() {
    std::FILE* file = file_.get();
    if (!reading_) {
        // Buffered rows are flushed first, then the stream returns to the oldest row not yet read.
        if (std::fflush(file) != 0 || std::fseek(file, readAt_, SEEK_SET) != 0)
            fileFailed("read back");
        reading_ = true;
    }
    auto get = [&](void* data, std::size_t size) {
        if (size && std::fread(data, size, 1, file) != 1)
            fileFailed("read back");
    };
    std::uint32_t columns = 0;
    get(&columns, sizeof columns);
    std::vector<Value> row;
    row.reserve(columns);
    for (std::uint32_t c = 0; c < columns; ++c) {
        std::uint8_t kind = 0;
        get(&kind, 1);
        // Must consume exactly what write put for the kind, or each later value would start at the
        // wrong byte.
        switch (static_cast<ValueKind>(kind)) {
            case ValueKind::Null:
                row.emplace_back();
                break;
            case ValueKind::Integer: {
                std::int64_t number = 0;
                get(&number, sizeof number);
                row.emplace_back(number);
                break;
            }
            case ValueKind::Real:
            case ValueKind::Date: {
                double number = 0;
                get(&number, sizeof number);
                row.push_back(static_cast<ValueKind>(kind) == ValueKind::Date ? Value::date(number)
                                                                              : Value(number));
                break;
            }
            case ValueKind::Text: {
                std::uint64_t size = 0;
                get(&size, sizeof size);
                std::string text(size, '\0');
                get(text.data(), text.size());
                row.emplace_back(std::move(text));
                break;
            }
            case ValueKind::Blob: {
                std::uint64_t size = 0;
                get(&size, sizeof size);
                Bytes bytes(size);
                get(bytes.data(), bytes.size());
                row.push_back(Value::blob(std::move(bytes)));
                break;
            }
        }
    }
    --filed_;
    return row;
}

}  // namespace db
