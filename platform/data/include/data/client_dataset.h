// TClientDataSet: an in-memory dataset built from field definitions, with the same cursor,
// editing, events, Locate and bookmarks as a query, rows kept in the order of an index over
// fields, and rows copied from another dataset by field position. Changes are logged as
// cached updates (UpdatesPending, CancelUpdates); ApplyUpdates keeps them local and
// CommitUpdates (MergeChangeLog) forgets the log. Opening it again starts empty, or with the
// rows given to SetRows.
#pragma once

#include <string>
#include <vector>

#include "data/computed_rows.h"
#include "data/dataset.h"

namespace data {

struct TFieldDef {
    std::string name;
    TFieldType dataType = TFieldType::ftString;
    int size = 0;
    bool required = false;
};

class TFieldDefs {
  public:
    int Count() const { return static_cast<int>(defs_.size()); }
    const TFieldDef& operator[](int index) const { return defs_.at(index); }
    void Add(const std::string& name, TFieldType type, int size = 0, bool required = false);
    void Clear() { defs_.clear(); }

  private:
    std::vector<TFieldDef> defs_;
};

class TClientDataSet : public TDataSet {
  public:
    explicit TClientDataSet(std::string name = "");
    ~TClientDataSet() override;

    TFieldDefs& FieldDefs() { return fieldDefs_; }
    const TFieldDefs& FieldDefs() const { return fieldDefs_; }
    // Opens empty with a field per definition (or the persistent fields when there are no
    // definitions).
    void CreateDataSet() { Open(); }
    void EmptyDataSet();
    void MergeChangeLog() { CommitUpdates(); }
    // The rows the next open starts with, a value per field definition in their order: a table
    // computed in code arrives as read rows, without insert or post events and unlogged.
    void SetRows(std::vector<std::vector<Variant>> rows) { rows_ = std::move(rows); }
    // The same with rows computed as cells, a field per definition.
    void SetRows(TComputedRows rows) { computed_ = std::move(rows); }

    // "A;B": rows ordered by A, then B; empty: the order they were added.
    const std::string& IndexFieldNames() const { return indexFieldNames_; }
    void SetIndexFieldNames(const std::string& names);

    // Appends every row of source, field i taking source's field i, and posts each.
    void CopyRowsFrom(TDataSet& source);

  protected:
    void OpenCursor() override;
    void RefreshCursor() override {}

  private:
    void ApplyIndex();

    TFieldDefs fieldDefs_;
    std::string indexFieldNames_;
    std::vector<std::vector<Variant>> rows_;
    TComputedRows computed_;
};

// Sets each field of target from the field at the same position of source, as far as both
// have fields; target must be in edit or insert state.
void CopyFieldsByPosition(const TDataSet& source, TDataSet& target);

}  // namespace data
