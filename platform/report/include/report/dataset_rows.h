// The rows of a dataset as a report source: the report walks the dataset's own cursor (so its
// scroll events fire; disable its controls while printing) and prints fields' display texts.
#pragma once

#include "data/dataset.h"
#include "report/row_source.h"

namespace report {

class DataSetRows : public RowSource {
  public:
    explicit DataSetRows(data::TDataSet& dataSet) : dataSet_(dataSet) {}

    // A closed dataset reads as one without rows.
    void First() override;
    void Next() override;
    bool Eof() const override { return !dataSet_.Active() || dataSet_.Eof(); }
    std::vector<std::string> FieldNames() const override;
    data::Variant Value(const std::string& field) const override;
    std::string DisplayText(const std::string& field) const override;

  private:
    data::TDataSet& dataSet_;
};

}  // namespace report
