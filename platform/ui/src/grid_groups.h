// The rows of a grouped or filtered view: each group level's value makes a group row over the
// records that share it, in the order each value first shows in the dataset (the query's
// order), and a collapsed group hides what lies under it; a record the filter hides has no row. The
// index is built from the records in one pass and kept until the rows change; which groups are
// expanded survives a rebuild.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace ui {

class GridGroups {
  public:
    // The values of the group levels of one record (0-based), outermost first.
    using GroupValues = std::function<std::vector<std::string>(int record)>;

    // Whether a record (0-based) passes the view's filter.
    using Passes = std::function<bool(int record)>;

    // Builds the rows over the `records` records that pass; with no group level every such
    // record is a row.
    void Build(int records, int levels, const GroupValues& values, const Passes& passes);
    bool Built() const { return built_; }
    void Invalidate() { built_ = false; }

    int RowCount() const { return static_cast<int>(shown_.size()); }
    // The record a row shows, or -1 for a group row.
    int RecordOfRow(int row) const;
    // The group level of a group row, or -1 for a record's row.
    int LevelOfRow(int row) const;
    // The value a group row stands for.
    const std::string& ValueOfRow(int row) const;
    bool Expanded(int row) const;
    // The row of a record, or of the innermost group row shown above it when it lies
    // collapsed; -1 when the record is not listed.
    int RowOfRecord(int record) const;
    // The records that pass, in order.
    const std::vector<int>& Records() const { return passed_; }

    void Toggle(int row);
    void ExpandAll();
    void CollapseAll();

  private:
    struct Entry {
        int level = -1;       // group level, -1 for a record
        int record = -1;      // the record of a record's entry
        std::size_t end = 0;  // past the entry's subtree
        std::string value{};
        std::string path{};  // the values down to this group, which keeps it expanded
    };
    void Show();

    std::vector<Entry> entries_;
    std::vector<std::size_t> shown_;
    std::vector<std::size_t> entryOfRecord_;  // kNoEntry for a record that does not pass
    std::vector<int> passed_;
    std::set<std::string> expanded_;
    bool built_ = false;
};

}  // namespace ui
