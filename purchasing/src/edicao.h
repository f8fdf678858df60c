// A dataset whose current row is being edited or inserted.
#pragma once

#include "data/dataset.h"

namespace purchasing {

inline bool Editando(const data::TDataSet& dataSet) {
    return dataSet.State() == data::TDataSetState::dsEdit ||
           dataSet.State() == data::TDataSetState::dsInsert;
}

}  // namespace purchasing
