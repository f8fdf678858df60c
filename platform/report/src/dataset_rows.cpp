/*
 * Lets the report walk a data set as its rows by passing each call on to it.
 */
#include "report/dataset_rows.h"

namespace report {

// On an inactive data set the moves do nothing; reading a field has no such check.
void DataSetRows::First() {
    if (dataSet_.Active()) {
        dataSet_.First();
    }
}

void DataSetRows::Next() {
    if (dataSet_.Active()) {
        dataSet_.Next();
    }
}

std::vector<std::string> DataSetRows::FieldNames() const {
    std::vector<std::string> names;
    const data::TFields& fields = dataSet_.Fields();
    for (int i = 0; i < fields.Count(); ++i) {
        names.push_back(fields[i].FieldName());
    }
    return names;
}

data::Variant DataSetRows::Value(const std::string& field) const {
    return dataSet_.FieldByName(field).Value();
}

std::string DataSetRows::DisplayText(const std::string& field) const {
    return dataSet_.FieldByName(field).DisplayText();
}

}  // namespace report
