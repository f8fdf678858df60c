// Where data bands read their rows. A report walks a source with First/Next/Eof and reads the
// current row's fields by name; at Eof the fields still read the last row, as a dataset does,
// so a summary can show the last row's values. Sources must allow a second walk from First:
// a report with a page count lays out twice.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/variant.h"

namespace report {

class RowReader {
  public:
    virtual ~RowReader() = default;
    virtual data::Variant Value(const std::string& field) const = 0;
    // The text the source would show for the field (its own display format applied).
    virtual std::string DisplayText(const std::string& field) const = 0;
};

class RowSource : public RowReader {
  public:
    virtual void First() = 0;
    virtual void Next() = 0;
    virtual bool Eof() const = 0;
    virtual std::vector<std::string> FieldNames() const = 0;
};

// A table kept in memory: for reports built from computed rows and for tests.
class MemoryRowSource : public RowSource {
  public:
    explicit MemoryRowSource(std::vector<std::string> fieldNames);

    void AddRow(std::vector<data::Variant> values);  // one value per field, in field order
    void Clear();
    int RowCount() const { return static_cast<int>(rows_.size()); }

    void First() override { row_ = 0; }
    void Next() override;
    bool Eof() const override { return row_ >= RowCount(); }
    std::vector<std::string> FieldNames() const override { return fieldNames_; }
    data::Variant Value(const std::string& field) const override;
    std::string DisplayText(const std::string& field) const override;

  private:
    int FieldIndex(const std::string& field) const;
    // The field's value in the current row, Null when there are no rows.
    const data::Variant& CurrentValue(const std::string& field) const;

    std::vector<std::string> fieldNames_;
    // Names without regard to case, as rtl::SameText compares them: a look-up makes no copy.
    struct CaselessLess {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };
    std::map<std::string, int, CaselessLess> index_;  // name to position
    std::vector<std::vector<data::Variant>> rows_;
    int row_ = 0;
};

}  // namespace report
