// Helpers that the dataset's source files share.
#pragma once

#include <string>
#include <vector>

#include "data/dataset.h"
#include "record_store.h"

namespace data {

// Marks the dataset busy while an operation holds its record: Open, Close and the cached
// update operations then refuse to run.
class TDataSet::Operation {
  public:
    explicit Operation(TDataSet& dataSet) : dataSet_(dataSet) { ++dataSet_.busy_; }
    ~Operation() { --dataSet_.busy_; }
    Operation(const Operation&) = delete;
    Operation& operator=(const Operation&) = delete;

  private:
    TDataSet& dataSet_;
};

// Inline, as every field's read of the current record comes through here.
inline detail::CellRef TDataSet::ReadCell(const TField& field) const {
    if (!store_) {
        return {};
    }
    if (field.FieldKind() != TFieldKind::fkData) {
        return detail::RefOf(store_->calc[field.slot_]);
    }
    if (store_->ShowsEdit()) {
        return detail::RefOf(store_->edit[field.slot_]);
    }
    const std::int64_t id = store_->CurrentId();
    return id >= 0 ? store_->layout.RefAt(store_->rows[id], field.slot_) : detail::CellRef{};
}

inline detail::CellRef TField::Read() const {
    return dataSet_ ? dataSet_->ReadCell(*this) : detail::CellRef{};
}

namespace detail {

// Shows one row through the fields for the guard's lifetime.
class ViewGuard {
  public:
    ViewGuard(RecordStore& store, std::int64_t id) : store_(store), saved_(store.viewId) {
        store_.viewId = id;
    }
    ~ViewGuard() { store_.viewId = saved_; }
    ViewGuard(const ViewGuard&) = delete;
    ViewGuard& operator=(const ViewGuard&) = delete;

  private:
    RecordStore& store_;
    std::int64_t saved_;
};

// "A;B" gives A and B; blanks around names are dropped.
std::vector<std::string> SplitFieldNames(const std::string& names);

// Orders two stored values: Null first, numbers by value, texts byte by byte.
int CompareCells(const CellRef& a, const CellRef& b);

}  // namespace detail
}  // namespace data
