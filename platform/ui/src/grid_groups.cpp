/*
 * Turns the records that pass the filter into a flat list of entries in depth-first order, where a
 * group is followed by its subtree and stores the index just past it. A second list, shown_, holds
 * the indexes of the entries visible as rows, and expanding or collapsing rebuilds only that list.
 * Row queries go through shown_, so after Invalidate, which only clears a flag, they still answer
 * from the last Build.
 */
#include "grid_groups.h"

#include <algorithm>
#include <unordered_map>

namespace ui {

namespace {

// Keeps paths apart whose values would join to the same text, such as "a", "bc" and "ab", "c".
constexpr char kSeparator = '\x1f';
constexpr std::size_t kNoEntry = static_cast<std::size_t>(-1);

}  // namespace

void GridGroups::Build(int records, int levels, const GroupValues& values, const Passes& passes) {
    entries_.clear();
    entryOfRecord_.assign(static_cast<std::size_t>(records), kNoEntry);
    passed_.clear();
    for (int record = 0; record < records; ++record) {
        if (!passes || passes(record)) {
            passed_.push_back(record);
        }
    }
    std::vector<std::vector<std::string>> keys(static_cast<std::size_t>(records));
    if (levels > 0) {
        for (int record : passed_) {
            keys[static_cast<std::size_t>(record)] = values(record);
            // A record with too few values gets empty ones, so indexing by level stays in range.
            keys[static_cast<std::size_t>(record)].resize(static_cast<std::size_t>(levels));
        }
    }
    const std::function<void(const std::vector<int>&, int, const std::string&)> add =
        [&](const std::vector<int>& members, int level, const std::string& path) {
            if (level == levels) {
                for (int record : members) {
                    entryOfRecord_[static_cast<std::size_t>(record)] = entries_.size();
                    entries_.push_back({.record = record});
                }
                return;
            }
            // The map has no useful order, so this list keeps the values as they were first met.
            std::vector<std::string> order;
            std::unordered_map<std::string, std::vector<int>> buckets;
            for (int record : members) {
                const std::string& value =
                    keys[static_cast<std::size_t>(record)][static_cast<std::size_t>(level)];
                auto [it, added] = buckets.try_emplace(value);
                if (added) {
                    order.push_back(value);
                }
                it->second.push_back(record);
            }
            for (const std::string& value : order) {
                const std::size_t group = entries_.size();
                const std::string groupPath = path + kSeparator + value;
                entries_.push_back({.level = level, .value = value, .path = groupPath});
                add(buckets[value], level + 1, groupPath);
                // Set by index, since the recursive call grows entries_ and may move it. A first
                // group with two records is entry 0, its records are 1 and 2, and its end is 3.
                entries_[group].end = entries_.size();
            }
        };
    add(passed_, 0, std::string());
    built_ = true;
    Show();
}

void GridGroups::Show() {
    shown_.clear();
    for (std::size_t i = 0; i < entries_.size();) {
        shown_.push_back(i);
        const Entry& entry = entries_[i];
        // A collapsed group jumps to its end, past nested groups too, even those still marked as
        // expanded.
        i = entry.level >= 0 && !expanded_.contains(entry.path) ? entry.end : i + 1;
    }
}

int GridGroups::RecordOfRow(int row) const {
    if (row < 0 || row >= RowCount()) {
        return -1;
    }
    return entries_[shown_[static_cast<std::size_t>(row)]].record;
}

int GridGroups::LevelOfRow(int row) const {
    if (row < 0 || row >= RowCount()) {
        return -1;
    }
    return entries_[shown_[static_cast<std::size_t>(row)]].level;
}

const std::string& GridGroups::ValueOfRow(int row) const {
    static const std::string none;
    return row < 0 || row >= RowCount() ? none
                                        : entries_[shown_[static_cast<std::size_t>(row)]].value;
}

bool GridGroups::Expanded(int row) const {
    return LevelOfRow(row) >= 0 &&
           expanded_.contains(entries_[shown_[static_cast<std::size_t>(row)]].path);
}

int GridGroups::RowOfRecord(int record) const {
    if (record < 0 || record >= static_cast<int>(entryOfRecord_.size())) {
        return -1;
    }
    // The shown rows are in entry order: the last one at or before the record's entry is the
    // record itself or the collapsed group that holds it.
    const std::size_t entry = entryOfRecord_[static_cast<std::size_t>(record)];
    if (entry == kNoEntry) {
        return -1;
    }
    // With shown_ = {0, 3} and a record at entry 2 inside collapsed group 0, the search stops at
    // position 1, and 1 - 1 gives row 0.
    const auto it = std::upper_bound(shown_.begin(), shown_.end(), entry);
    return it == shown_.begin() ? -1 : static_cast<int>(it - shown_.begin()) - 1;
}

void GridGroups::Toggle(int row) {
    if (LevelOfRow(row) < 0) {
        return;
    }
    const std::string& path = entries_[shown_[static_cast<std::size_t>(row)]].path;
    if (!expanded_.erase(path)) {
        expanded_.insert(path);
    }
    Show();
}

// Nested groups are included although their rows may not be shown yet.
void GridGroups::ExpandAll() {
    for (const Entry& entry : entries_) {
        if (entry.level >= 0) {
            expanded_.insert(entry.path);
        }
    }
    Show();
}

void GridGroups::CollapseAll() {
    expanded_.clear();
    Show();
}

}  // namespace ui
