// The rows of a client dataset computed in code, a value per field definition, filled in any
// order before the dataset opens with them (TClientDataSet::SetRows): a value taken from a
// statement's cell is converted as an open query converts the column into a field of the same
// type, so that a table built from a statement holds what a query of it would, without a
// dataset of the statement's rows in between. A value not set is Null.
#pragma once

#include <memory>
#include <vector>

#include "data/data_types.h"
#include "data/result_row.h"

namespace data {

namespace detail {
struct ColumnPacking;
struct RecordStore;
}  // namespace detail

class TComputedRows {
  public:
    TComputedRows();
    explicit TComputedRows(std::vector<TFieldType> types);
    TComputedRows(TComputedRows&&) noexcept;
    TComputedRows& operator=(TComputedRows&&) noexcept;
    ~TComputedRows();

    int FieldCount() const;
    int Count() const;
    // Adds a row of Nulls; its index.
    int Add();

    void SetNull(int row, int field);
    void SetFloat(int row, int field, double value);
    void SetColumn(int row, int field, const TResultRow& from, int column);

    bool IsNull(int row, int field) const;
    // A number field's value, 0 when it is Null.
    double Number(int row, int field) const;

  private:
    friend class TClientDataSet;
    // Appends every row to the store, value i of a row filling the plan's column i.
    void AppendTo(const std::vector<detail::ColumnPacking>& plan, detail::RecordStore& store) const;

    struct Table;
    std::unique_ptr<Table> table_;
};

}  // namespace data
