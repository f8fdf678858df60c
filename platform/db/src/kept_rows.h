// The rows a query read ahead of its reader (before its session writes), handed out in order.
// One design decision: the first few megabytes stay in memory and the rest goes to a temporary
// file of its own, deleted as it is made, so that a write with a large query open holds no
// more memory than a small one.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <vector>

#include "db/value.h"

namespace db {

class KeptRows {
  public:
    // Rows past this many bytes of values go to the temporary file.
    static constexpr std::size_t kMemoryBytes = 8 << 20;

    void push(std::vector<Value> row);
    void assign(std::vector<std::vector<Value>> rows);
    bool empty() const { return next_ == memory_.size() && filed_ == 0; }
    // The next row in order; only when not empty. A row the file fails to give back is
    // ORA-27072.
    std::vector<Value> take();
    void clear();

  private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::vector<std::vector<Value>> memory_;
    std::size_t next_ = 0;
    std::size_t memoryBytes_ = 0;
    std::unique_ptr<std::FILE, FileCloser> file_;
    std::size_t filed_ = 0;  // rows in the file not handed out yet
    long readAt_ = 0;        // where the reader stands while rows are written
    bool reading_ = false;
    void write(const std::vector<Value>& row);
    std::vector<Value> read();
};

}  // namespace db
